/*
 * Adds two steps to scripted runs: one writes a brain's Target, the other emits the name of its
 * current state. Both reach the brain through the same lookup, first the object by name, then its
 * component.
 */
#include "platform/framework/ai/AIScenarioSteps.h"

#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/framework/ai/AIBrain.h"

namespace framework {

namespace {

using Json = nlohmann::json;
using engine::JsonShape;

// The cast is unchecked: it relies on the type name "AIBrain" being registered for the AIBrain
// class.
AIBrain& BrainOf(const Json& step, engine::ScenarioContext& context) {
    return static_cast<AIBrain&>(context.ResolveComponent(context.ResolveObject(step["object"]), "AIBrain"));
}

}  // namespace

void RegisterAIScenarioSteps(engine::ScenarioExtensions& extensions) {
    extensions.AddStep(
        "target",
        {{{"object", JsonShape::String}, {"target", JsonShape::Any}}, false, [](const Json& step, engine::ScenarioContext& context) {
             const Json& target = step["target"];
             // The declared shape lets any JSON through because both a name and null are valid, so
             // the type is checked here, before the brain is touched; a number such as 3 throws.
             if (!target.is_null() && !target.is_string()) throw engine::ScenarioError("\"target\" must be an object name or null");
             AIBrain& brain = BrainOf(step, context);
             brain.Target = target.is_null() ? nullptr : &context.ResolveObject(target);
         }});
    extensions.AddStep("state", {{{"object", JsonShape::String}}, false, [](const Json& step, engine::ScenarioContext& context) {
                                     const std::string object = step["object"].get<std::string>();
                                     context.Emit({{"state", object}, {"value", BrainOf(step, context).CurrentStateName()}});
                                 }});
}

}  // namespace framework
