/*
 * Lets scenarios hurt, kill and revive an object. Each step pairs a description of its JSON fields
 * with a handler that finds the Health through HealthOf and calls the same virtual method the game
 * uses, so derived healths keep their own behaviour.
 */
#include "platform/framework/health/HealthScenarioSteps.h"

#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/framework/health/Health.h"

namespace framework {

namespace {

using Json = nlohmann::json;
using engine::JsonShape;

// The cast is unchecked and relies on the lookup by name returning a Health or a type derived from
// it.
Health& HealthOf(const Json& step, engine::ScenarioContext& context) {
    // The registry's "Health" matches derived healths too.
    return static_cast<Health&>(context.ResolveComponent(context.ResolveObject(step["object"]), "Health"));
}

}  // namespace

void RegisterHealthScenarioSteps(engine::ScenarioExtensions& extensions) {
    extensions.AddStep(
        "damage", {{{"object", JsonShape::String},
                    {"amount", JsonShape::Integer},
                    {"instigator", JsonShape::String, false},
                    {"invincibility", JsonShape::Number, false},
                    {"flicker", JsonShape::Number, false}},
                   false,
                   [](const Json& step, engine::ScenarioContext& context) {
                       Health& health = HealthOf(step, context);
                       engine::GameObject* instigator = step.contains("instigator") ? &context.ResolveObject(step["instigator"]) : nullptr;
                       // Damage takes the flicker time before the invincibility time. Without
                       // "invincibility" no protected period starts, so two steps of 4 in a row
                       // take a health of 10 down to 2.
                       health.Damage(step["amount"].get<int>(), instigator, step.value("flicker", 0.f), step.value("invincibility", 0.f));
                   }});
    extensions.AddStep("kill", {{{"object", JsonShape::String}}, false, [](const Json& step, engine::ScenarioContext& context) {
                                    // Goes past RefuseDamage and KillPlayer, so it kills an
                                    // invulnerable owner, and a player dies without the level
                                    // manager's call.
                                    HealthOf(step, context).Kill();
                                }});
    extensions.AddStep("revive", {{{"object", JsonShape::String}}, false, [](const Json& step, engine::ScenarioContext& context) {
                                      HealthOf(step, context).Revive();
                                  }});
}

}  // namespace framework
