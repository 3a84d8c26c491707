#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The object pools, the timed spawner and the one-way level manager: what the game's spawners
// and arena fights stand on.
void RegisterSpawningTypes(engine::ComponentRegistry& registry);

}  // namespace framework
