/*
 * Picks a camera controller when the component is enabled and copies its object's x and y to the
 * background in late update. The search runs only on enabling, so a controller that appears later
 * is not followed until the component is enabled again.
 */
#include "camera/LevelBackgroundCameraSupport.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/RigCameraController.h"

namespace brontovex {

void LevelBackgroundCameraSupport::OnEnable() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Component* controller = engine.FindObjectOfType<framework::RigCameraController>();
    if (!controller) controller = engine.FindObjectOfType<framework::CameraController>();
    if (!controller) {
        engine::Log::Error(name() + " cannot initialize level background, no camera controller found. Investigate.");
        return;
    }
    cameraTransform = &controller->gameObject();
    engine::Log::Info(name() + " camera controller transform: " + controller->name());
}

void LevelBackgroundCameraSupport::LateUpdate() {
    const engine::GameObject* camera = cameraTransform.get();
    if (!camera || !FollowCamera || (kRunningInEditor && !FollowCameraEditMode)) return;
    const engine::Vector3 at = camera->transform().position();
    // The background's own z is written back: with the camera at (5, 2, -10), a background at z 3
    // moves to (5, 2, 3).
    transform().set_position({at.x, at.y, transform().position().z});
}

}  // namespace brontovex
