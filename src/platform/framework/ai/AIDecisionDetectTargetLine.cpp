/*
 * Casts a horizontal ray for a target, first the way the character faces and then, if allowed,
 * behind it; a hit on a target layer is stored in the brain for its actions to use.
 */
#include "platform/framework/ai/AIDecisionDetectTargetLine.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/Facing.h"

namespace framework {

bool AIDecisionDetectTargetLine::Look(engine::Vector2 origin, float direction) {
    // One ray covers both masks, so a nearer obstacle hides a target behind it. The defaults
    // combine as 1024 | 256 = 1280.
    const engine::LayerMask mask{TargetLayer.value | ObstacleMask.value};
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, {direction, 0.f}, DetectionDistance, mask);
    // A miss leaves the brain's previous target in place.
    if (!hit || !TargetLayer.Contains(hit.collider->gameObject().layer())) return false;
    _brain->Target = &hit.collider->gameObject();
    return true;
}

bool AIDecisionDetectTargetLine::Decide() {
    const engine::Vector2 origin = transform().position().xy() + RaycastOriginOffset;
    const float facing = IsFacingRight(transform()) ? 1.f : -1.f;
    return Look(origin, facing) || (BothDirections && Look(origin, -facing));
}

}  // namespace framework
