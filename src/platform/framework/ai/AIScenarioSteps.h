#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace framework {

// Scripted-run steps for AI brains:
//   { "do": "target", "object": BRAIN, "target": OBJECT | null }  sets (or clears) the target;
//   { "do": "state", "object": BRAIN }                            prints the current state.
void RegisterAIScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace framework
