#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace framework {

// Scripted runs of sound: value prefix "audio:"
// - "audio:music": the background music, {"object", "clip", "playing", "volume", "time"}, or null
//   when none plays;
// - "audio:sources": every playing audio source of the loaded scenes, in creation order, as
//   {"object", "clip", "loop", "volume"};
// - "audio:sounds": the latest sound effects started, {"frame", "clip", "volume"};
// - "audio:settings": the sound manager's settings (null when there is no sound manager).
void RegisterSoundScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace framework
