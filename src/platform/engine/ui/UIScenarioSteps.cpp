/*
 * Adds the "tap" and "pointer" steps, which turn a scenario's JSON into pointer calls on the
 * current EventSystem. Both work out the screen point first and send the press last, so a step
 * rejected with a ScenarioError here has pressed nothing. The EventSystem is looked up each time a
 * step runs, not at registration, so the steps can be registered before any scene is loaded.
 */
#include "platform/engine/ui/UIScenarioSteps.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

// Throws instead of returning null, so the steps can use the result without a check.
EventSystem& Events() {
    EventSystem* events = EventSystem::Current();
    if (!events) throw ScenarioError("no EventSystem in the loaded scenes to press the user interface");
    return *events;
}

// The step must already hold "at": operator[] on a const json does not create a missing key. Whole
// numbers convert to float as well as fractions do.
Vector2 At(const nlohmann::json& step) {
    const nlohmann::json& at = step["at"];
    if (at.size() != 2) throw ScenarioError("'at' must be [x, y] in screen pixels");
    return {at[0].get<float>(), at[1].get<float>()};
}

}  // namespace

void RegisterUIScenarioSteps(ScenarioExtensions& extensions) {
    extensions.AddStep("tap", {{{"object", JsonShape::String, false}, {"at", JsonShape::Vector, false}},
                               false,
                               [](const nlohmann::json& step, ScenarioContext& context) {
                                   // The two sides are equal both when neither key is given and
                                   // when both are, so one comparison rejects the two wrong cases.
                                   if (step.contains("object") == step.contains("at"))
                                       throw ScenarioError("a tap needs exactly one of 'object' and 'at'");
                                   EventSystem& events = Events();
                                   // An object is pressed at the centre of its rectangle, laid out
                                   // on the EventSystem's own screenSize: a rectangle at (100, 50)
                                   // sized 80x20 is pressed at (140, 60).
                                   const Vector2 point =
                                       step.contains("at")
                                           ? At(step)
                                           : RectTransform::ScreenRectOf(context.ResolveObject(step["object"]), events.screenSize).Center();
                                   events.PointerDown(point);
                                   events.PointerUp(point);
                               }});
    extensions.AddStep("pointer",
                       {{{"phase", JsonShape::String}, {"at", JsonShape::Vector}}, false, [](const nlohmann::json& step, ScenarioContext&) {
                            // Each step sends a single phase, so a drag takes several steps in
                            // order: down, one or more moves, then up.
                            const std::string phase = step["phase"].get<std::string>();
                            const Vector2 point = At(step);
                            EventSystem& events = Events();
                            if (phase == "down") events.PointerDown(point);
                            else if (phase == "move") events.PointerMove(point);
                            else if (phase == "up") events.PointerUp(point);
                            else throw ScenarioError("unknown pointer phase '" + phase + "' (down, move, up)");
                        }});
}

}  // namespace engine
