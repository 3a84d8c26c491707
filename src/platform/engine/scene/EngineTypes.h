#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own component types (physics and the like) with scene data.
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace engine
