#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace brontovex {

// Scripted runs of progress:
// - step "event": {"type": GameEventTypes name, "character": OBJECT (optional)} raises a GameEvent,
//   {"star": INDEX, "scene": NAME} a StarEvent, {"name": NAME} a NamedGameEvent;
// - step "file" (run before the first scene): {"path": RELATIVE/PATH, "save": JSON} writes a save
//   file from the JSON of brontovex-save, {"path": ..., "base64": TEXT} writes those bytes; the
//   path is relative to the data folder and stays inside it;
// - value prefix "file:RELATIVE/PATH": the JSON of the save file there;
// - section "files": true ends the run with the line {"frame":F,"files":[...]}: every file of the
//   data folder by relative path, with the JSON of a save file, or the size of any other and why
//   it is not one.
void RegisterProgressScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace brontovex
