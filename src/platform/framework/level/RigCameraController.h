#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/RigCamera.h"

namespace framework {

// The camera controller of a camera rig: the rig's camera (RigCamera) decides where the view
// goes, with its damping, dead zone and bounds; this controller moves its own object there
// after every frame's updates and adds the shake. The level manager's target changes
// (level start, respawn) teleport the rig's camera onto the new target.
class RigCameraController : public CameraController {
public:
    // The rig's camera; empty: the first RigCamera of the loaded scenes, looked up when needed.
    engine::Ref<RigCamera> VirtualCamera;

    static void Reflect(auto& t) {
        CameraController::Reflect(t);
        t.Field("VirtualCamera", &RigCameraController::VirtualCamera);
    }

    // Remembers the target, hands it to the rig's camera and teleports that camera onto it.
    void SetTarget(engine::GameObject* target) override;
    // While following: where the rig's camera says, plus the shake; otherwise only the shake.
    void LateUpdate() override;

    // The rig's camera in use, or nullptr.
    RigCamera* Rig();
};

}  // namespace framework
