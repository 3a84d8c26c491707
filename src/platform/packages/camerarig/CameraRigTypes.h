#pragma once

namespace engine {
class ComponentRegistry;
}

namespace camerarig {

// The camera rig's components, for scene data.
void RegisterCameraRigTypes(engine::ComponentRegistry& registry);

}  // namespace camerarig
