#pragma once

namespace engine {

class ComponentRegistry;

// The user-interface components, for scene data.
void RegisterUITypes(ComponentRegistry& registry);

}  // namespace engine
