#pragma once

namespace engine {

class ScenarioExtensions;

// Scenario steps that drive the game's input: `press` and `release` an action
// ({"do": "press", "action": "jump"}) and set an `axis` ({"do": "axis", "axis": "moveX", "value": -1}).
// What they set holds until changed; edges (pressed this frame) count from the step's frame.
void RegisterInputScenarioSteps(ScenarioExtensions& extensions);

}  // namespace engine
