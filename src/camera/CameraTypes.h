#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The camera manager, the background that follows the camera and the one-way jump pad, for
// scene data.
void RegisterCameraTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
