/*
 * Keeps the virtual camera on this object following the first player. Character switches, swaps
 * and respawns all end in AssignTarget, which looks up both the camera and the player again each
 * time.
 */
#include "camera/CameraManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/packages/camerarig/VirtualCamera.h"

namespace brontovex {

void CameraManager::AssignTarget() {
    camerarig::VirtualCamera& camera = engine::Deref(GetComponent<camerarig::VirtualCamera>());
    const framework::LevelManager& level = engine::Deref(framework::LevelManager::Instance());
    // An empty list only warns, and the camera keeps its previous follow target.
    if (level.Players.empty()) {
        engine::Log::Warning(name() + ": the level has no player for the camera to follow");
        return;
    }
    // The dereference comes before SetFollowTarget, so a player that is gone raises an error and
    // leaves the camera's target unchanged.
    framework::Character& player = *level.Players.front();
    camera.SetFollowTarget(&player.gameObject());
}

void CameraManager::TeleportCameraToTarget() { AssignTarget(); }

void CameraManager::OnEvent(const framework::GameEvent& event) {
    switch (event.EventType) {
        case framework::GameEventTypes::CharacterSwitch:
        case framework::GameEventTypes::CharacterSwap:
            AssignTarget();
            break;
        case framework::GameEventTypes::Respawn:
            TeleportCameraToTarget();
            break;
        // Other game events leave the camera alone.
        default:
            break;
    }
}

}  // namespace brontovex
