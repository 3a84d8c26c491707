/*
 * Registers the steps a scenario can run against the engine: moving objects, firing trigger
 * contacts, calling methods, setting fields, changing scene or time scale, and reporting or
 * comparing values. Each step pairs a name with the shapes of its arguments and a function that
 * receives the step's JSON and the ScenarioContext. The functions index required arguments
 * directly, so they rely on the shapes having been checked beforehand. Output goes through the
 * context's Emit; a failed comparison is reported as a result and not thrown.
 */
#include "platform/engine/scenario/EngineScenarioSteps.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Throwing here, with the object's path, lets the callers use the reference without a null check.
Collider2D& FirstCollider(GameObject& object) {
    auto* collider = object.GetComponent<Collider2D>();
    if (!collider) throw ScenarioError("'" + object.Path() + "' has no collider");
    return *collider;
}

// The trigger object's own trigger collider (else its first collider).
Collider2D& TriggerCollider(GameObject& object) {
    // An object may carry a solid collider beside its trigger one, so the first collider is not
    // necessarily the right one.
    for (Collider2D* collider : object.GetComponents<Collider2D>())
        if (collider->isTrigger) return *collider;
    return FirstCollider(object);
}

// A number of a step as a float; ArgumentError when it is beyond the float range.
float StepFloat(const Json& number, const char* key) {
    // Puts the step's key before the message, so that the fault shows which argument was out of
    // range.
    try {
        return ReadFloat(number);
    } catch (const FieldError& e) {
        throw ArgumentError(std::string(key) + ": " + e.what());
    }
}

// Builds the step kind for actions that need nothing but an object. `act` is a plain function
// pointer, so the lambdas passed in cannot capture anything; what they need comes through the two
// parameters.
StepKind ObjectStep(void (*act)(GameObject&, Engine&)) {
    return {{{"object", JsonShape::String}}, false, [act](const Json& step, ScenarioContext& context) {
                act(context.ResolveObject(step["object"]), context.engine());
            }};
}

}  // namespace

// Compares recursively, with a tolerance for numbers at every depth, so that vectors and nested
// objects get it too.
bool ScenarioValuesEqual(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double b = expected.get<double>();
        // The tolerance grows with the values but never drops below 1e-6. 1000 and 1000.0005 are
        // equal, as 0.0005 is within 0.001; 0 and 0.00001 are not. It also absorbs float rounding:
        // 0.1 stored as a float differs from the double by about 1.5e-9.
        return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!ScenarioValuesEqual(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object() && expected.is_object()) {
        // With equal sizes, finding each expected key in `actual` also proves that `actual` has no
        // extra ones.
        if (actual.size() != expected.size()) return false;
        for (const auto& [key, value] : expected.items())
            if (!actual.contains(key) || !ScenarioValuesEqual(actual[key], value)) return false;
        return true;
    }
    // Strings, booleans, null and mixed kinds must match exactly: the number 1 does not equal
    // true.
    return actual == expected;
}

void RegisterEngineScenarioSteps(ScenarioExtensions& extensions) {
    extensions.AddStep("move",
                       {{{"object", JsonShape::String}, {"to", JsonShape::Vector}}, false, [](const Json& step, ScenarioContext& context) {
                            GameObject& object = context.ResolveObject(step["object"]);
                            const Json& to = step["to"];
                            // A target of two numbers keeps the object's present z, so a 2D move
                            // does not change its depth.
                            const float z = to.size() > 2 ? StepFloat(to[2], "to") : object.transform().position().z;
                            object.transform().set_position({StepFloat(to[0], "to"), StepFloat(to[1], "to"), z});
                        }});
    // The two steps differ only in the final call. `entering` is captured by value because the
    // loop variable is gone by the time a step runs.
    for (const bool entering : {true, false}) {
        extensions.AddStep(entering ? "enter" : "exit", {{{"object", JsonShape::String}, {"trigger", JsonShape::String}},
                                                         false,
                                                         [entering](const Json& step, ScenarioContext& context) {
                                                             // Both colliders are resolved before physics is
                                                             // called, so a missing one throws without any
                                                             // contact having been scripted.
                                                             Collider2D& other = FirstCollider(context.ResolveObject(step["object"]));
                                                             Collider2D& trigger = TriggerCollider(context.ResolveObject(step["trigger"]));
                                                             PhysicsWorld& physics = context.engine().physics();
                                                             if (entering) physics.ScriptEnter(trigger, other);
                                                             else physics.ScriptExit(trigger, other);
                                                         }});
    }
    // `args` may be left out; the method is then called with an empty array.
    extensions.AddStep("call", {{{"object", JsonShape::String},
                                 {"component", JsonShape::String},
                                 {"method", JsonShape::String},
                                 {"args", JsonShape::Array, false}},
                                false,
                                [](const Json& step, ScenarioContext& context) {
                                    Component& component = context.ResolveComponent(context.ResolveObject(step["object"]),
                                                                                    step["component"].get<std::string>());
                                    context.CallMethod(component, step["method"].get<std::string>(), step.value("args", Json::array()));
                                }});
    extensions.AddStep(
        "set", {{{"object", JsonShape::String}, {"component", JsonShape::String}, {"field", JsonShape::String}, {"value", JsonShape::Any}},
                false,
                [](const Json& step, ScenarioContext& context) {
                    Component& component =
                        context.ResolveComponent(context.ResolveObject(step["object"]), step["component"].get<std::string>());
                    context.SetField(component, step["field"].get<std::string>(), step["value"]);
                }});
    extensions.AddStep("activate", ObjectStep([](GameObject& o, Engine&) { o.SetActive(true); }));
    extensions.AddStep("deactivate", ObjectStep([](GameObject& o, Engine&) { o.SetActive(false); }));
    // Destruction goes through the engine, which is why ObjectStep hands over both the object and
    // the engine.
    extensions.AddStep("destroy", ObjectStep([](GameObject& o, Engine& e) { e.Destroy(o); }));
    extensions.AddStep("load", {{{"scene", JsonShape::String}}, false, [](const Json& step, ScenarioContext& context) {
                                    context.engine().scenes().LoadScene(step["scene"].get<std::string>());
                                }});
    // The time scale is static state and not part of the context, so the new value also holds for
    // the steps that follow.
    extensions.AddStep("timescale", {{{"value", JsonShape::Number}}, false, [](const Json& step, ScenarioContext&) {
                                         Time::set_timeScale(StepFloat(step["value"], "value"));
                                     }});
    // An unreadable path is not caught here, so the exception leaves the step, unlike in "expect".
    extensions.AddStep("print", {{{"value", JsonShape::String}}, false, [](const Json& step, ScenarioContext& context) {
                                     const std::string path = step["value"].get<std::string>();
                                     context.Emit({{"print", path}, {"value", context.ReadValue(path)}});
                                 }});
    extensions.AddStep("expect",
                       {{{"value", JsonShape::String}, {"equals", JsonShape::Any}}, false, [](const Json& step, ScenarioContext& context) {
                            const std::string path = step["value"].get<std::string>();
                            Json actual;
                            // A ScenarioError while reading becomes a logged error and a null
                            // value, so the step still reports a result. An expectation of null
                            // therefore holds for a path that cannot be read. Other exceptions
                            // pass through.
                            try {
                                actual = context.ReadValue(path);
                            } catch (const ScenarioError& e) {
                                actual = nullptr;
                                context.Emit({{"log", "error"}, {"text", e.what()}});
                            }
                            const bool ok = ScenarioValuesEqual(actual, step["equals"]);
                            // Both values are emitted along with `ok`, so a mismatch can be
                            // understood from the output alone.
                            context.Emit({{"expect", path}, {"ok", ok}, {"actual", actual}, {"expected", step["equals"]}});
                        }});
}

}  // namespace engine
