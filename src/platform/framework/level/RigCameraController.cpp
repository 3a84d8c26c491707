/*
 * Lets the rig's camera choose where the view goes while this controller does the moving. Each
 * late update starts from RestPosition, asks the rig for the next position when following, and
 * passes the result to PlaceView. When not following, or with no rig camera found, the rest
 * position itself is placed.
 */
#include "platform/framework/level/RigCameraController.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/rendering/Camera.h"

namespace framework {

RigCamera* RigCameraController::Rig() {
    // The camera found is kept in VirtualCamera, so the search through the scenes is repeated only
    // while that reference is empty.
    if (!VirtualCamera) VirtualCamera = engine::Engine::Current().FindObjectOfType<RigCamera>();
    return VirtualCamera.get();
}

void RigCameraController::SetTarget(engine::GameObject* target) {
    CameraController::SetTarget(target);
    if (RigCamera* rig = Rig()) {
        rig->SetFollowTarget(target);
        rig->Teleport();
    }
}

void RigCameraController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 rest = RestPosition();
    RigCamera* rig = FollowsPlayer ? Rig() : nullptr;
    if (!rig) {
        PlaceView(rest, dt);
        return;
    }
    const engine::Camera* view = GetComponent<engine::Camera>();
    PlaceView(rig->NextPosition(rest, view ? view->HalfExtents() : engine::Vector2{}, dt), dt);
}

}  // namespace framework
