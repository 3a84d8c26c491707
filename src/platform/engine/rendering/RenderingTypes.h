#pragma once

namespace engine {

class ComponentRegistry;

// The drawing components and the Animator, for scene data.
void RegisterRenderingTypes(ComponentRegistry& registry);

}  // namespace engine
