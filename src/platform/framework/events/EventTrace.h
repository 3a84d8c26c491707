#pragma once

namespace engine {
class ScenarioExtensions;
}

namespace framework {

// The scenario key "events": when true, every event raised on the bus is printed as
// {"frame":F,"event":TYPE,...fields}.
void RegisterEventTrace(engine::ScenarioExtensions& extensions);

}  // namespace framework
