/*
 * Fills the component registry with the level components and two pickups, so that scene data can
 * refer to them by name. Each call ties one C++ type to the name used for it in scenes, which
 * makes the strings part of the scene format: renaming one leaves existing scenes asking for a
 * name that is no longer there.
 */
#include "platform/framework/level/LevelTypes.h"

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/CheckPoint.h"
#include "platform/framework/level/FinishLevel.h"
#include "platform/framework/level/Jumper.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/LevelSelector.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/level/RigCameraController.h"
#include "platform/framework/pickups/Star.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace framework {

void RegisterLevelTypes(engine::ComponentRegistry& registry) {
    registry.Add<LevelManager>("LevelManager");
    registry.Add<CheckPoint>("CheckPoint");
    registry.Add<FinishLevel>("FinishLevel");
    registry.Add<CameraController>("CameraController");
    // RigCameraController::Reflect calls CameraController::Reflect before adding VirtualCamera, so
    // the type registered here has the base's fields as well as its own.
    registry.Add<RigCameraController>("RigCameraController", "CameraController");
    registry.Add<Jumper>("Jumper");
    registry.Add<LoadingSceneManager>("LoadingSceneManager");
    registry.Add<LevelSelector>("LevelSelector");
    registry.Add<PickableItem>("PickableItem");
    registry.Add<Star>("Star", "PickableItem");
}

}  // namespace framework
