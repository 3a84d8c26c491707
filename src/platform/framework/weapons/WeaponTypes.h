#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The projectiles that spawners launch.
void RegisterWeaponTypes(engine::ComponentRegistry& registry);

}  // namespace framework
