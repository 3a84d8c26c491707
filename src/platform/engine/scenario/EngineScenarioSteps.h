#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class ScenarioExtensions;

// The engine's own step kinds: move, enter, exit, call, set, activate, deactivate, destroy,
// load, timescale, print, expect.
void RegisterEngineScenarioSteps(ScenarioExtensions& extensions);

// Whether two printed values are equal, numbers within float precision.
bool ScenarioValuesEqual(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace engine
