#include "platform/framework/level/CameraController.h"

namespace framework {

void CameraController::LateUpdate() {
    engine::GameObject* target = Target.get();
    if (!FollowsPlayer || !target) return;
    const engine::Vector3 at = target->transform().position();
    transform().set_position({at.x, at.y, transform().position().z});
}

}  // namespace framework
