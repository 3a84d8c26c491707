#include "platform/framework/level/LevelTypes.h"

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/CheckPoint.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/LoadingSceneManager.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace framework {

void RegisterLevelTypes(engine::ComponentRegistry& registry) {
    registry.Add<LevelManager>("LevelManager");
    registry.Add<CheckPoint>("CheckPoint");
    registry.Add<CameraController>("CameraController");
    registry.Add<LoadingSceneManager>("LoadingSceneManager");
}

}  // namespace framework
