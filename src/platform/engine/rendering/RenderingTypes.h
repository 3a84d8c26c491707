#pragma once

namespace engine {

class ComponentRegistry;

// SpriteRenderer and Animator, for scene data.
void RegisterRenderingTypes(ComponentRegistry& registry);

}  // namespace engine
