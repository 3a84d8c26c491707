/*
 * Adds JSON scenario steps that change the shared Input state. Each step's lambda converts the
 * step's strings to enum values and calls Input right away, while ending the input frame is left
 * to a separate finisher.
 */
#include "platform/engine/input/InputScenarioSteps.h"

#include <optional>

#include "platform/engine/input/Input.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"

namespace engine {

namespace {

// Compares the text exactly, case included. With no match it throws an error listing the known
// names, so a typo shows the valid choices.
template <class E>
E Named(const nlohmann::json& step, const char* key) {
    // Reading a const JSON object by key requires the key to exist, which is why the steps below
    // declare the keys they read.
    const std::string name = step[key].get<std::string>();
    for (const auto& [value, text] : EnumNames<E>::entries)
        if (text == name) return value;
    std::string known;
    for (const auto& [value, text] : EnumNames<E>::entries) known += (known.empty() ? "" : ", ") + std::string(text);
    throw ScenarioError("unknown " + std::string(key) + " '" + name + "' (" + known + ")");
}

}  // namespace

void RegisterInputScenarioSteps(ScenarioExtensions& extensions) {
    extensions.AddStep("press", {{{"action", JsonShape::String}}, false, [](const nlohmann::json& step, ScenarioContext&) {
                                     Input::Press(Named<InputAction>(step, "action"));
                                 }});
    extensions.AddStep("release", {{{"action", JsonShape::String}}, false, [](const nlohmann::json& step, ScenarioContext&) {
                                       Input::Release(Named<InputAction>(step, "action"));
                                   }});
    extensions.AddStep(
        "axis", {{{"axis", JsonShape::String}, {"value", JsonShape::Number}}, false, [](const nlohmann::json& step, ScenarioContext&) {
                     Input::SetAxis(Named<InputAxis>(step, "axis"), step["value"].get<float>());
                 }});
    extensions.AddFinisher([](ScenarioContext&) { Input::EndFrame(); });
}

}  // namespace engine
