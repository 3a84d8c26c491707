#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// Health and DamageOnTouch, for scene data.
void RegisterHealthTypes(engine::ComponentRegistry& registry);

}  // namespace framework
