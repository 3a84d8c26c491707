#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// LevelManager, CheckPoint, CameraController and LoadingSceneManager, for scene data.
void RegisterLevelTypes(engine::ComponentRegistry& registry);

}  // namespace framework
