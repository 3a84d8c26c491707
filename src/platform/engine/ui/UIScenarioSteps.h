#pragma once

namespace engine {

class ScenarioExtensions;

// Scenario steps that press the user interface as a finger or a mouse would:
//   {"do": "tap", "object": "StartScreen/NewGame"}   down and up at the centre of the object
//   {"do": "tap", "at": [240, 135]}                  down and up at a screen position
//   {"do": "pointer", "phase": "down", "at": [x, y]} one part of a press ("down", "move", "up"),
//                                                    for drags across a slider
// Positions are screen pixels from the top-left corner; the presses go through the EventSystem,
// so whatever lies on top there receives them. A scenario without an EventSystem is an error.
void RegisterUIScenarioSteps(ScenarioExtensions& extensions);

}  // namespace engine
