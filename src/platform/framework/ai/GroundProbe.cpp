/*
 * Answers from the controller's collision flags and one downward ray whether a walker heading left
 * or right should turn; a direction of 0 finds neither wall nor hole.
 */
#include "platform/framework/ai/GroundProbe.h"

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

bool GroundProbe::WallAhead(const PlatformerController& controller, float direction) {
    return direction > 0.f ? controller.State.IsCollidingRight : direction < 0.f && controller.State.IsCollidingLeft;
}

bool GroundProbe::HoleAhead(const PlatformerController& controller, float direction, float rayLength) {
    if (!controller.State.IsGrounded || direction == 0.f) return false;
    const PlatformerController::Box box = controller.Bounds();
    // The ray starts at the leading bottom corner, raised by the skin width: with center (5, 2),
    // half size (0.5, 1) and direction 1 that is x 5.5, y 1 + SkinWidth.
    const engine::Vector2 origin{box.center.x + (direction > 0.f ? box.half.x : -box.half.x),
                                 box.center.y - box.half.y + PlatformerController::SkinWidth};
    return !engine::Physics2D::Raycast(origin, {0.f, -1.f}, rayLength, controller.PlatformMask);
}

}  // namespace framework
