/*
 * Searches a circle around the object and hands the first match to the brain as its Target.
 */
#include "platform/framework/ai/AIDecisionDetectTargetRadius.h"

#include "platform/engine/core/ActiveRegion.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/ai/AIBrain.h"

namespace framework {

bool AIDecisionDetectTargetRadius::Decide() {
    const engine::Vector2 center = transform().position().xy();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(center, Radius, TargetLayer)) {
        engine::GameObject& candidate = collider->gameObject();
        // The object's own collider may be on TargetLayer too.
        if (&candidate == &gameObject()) continue;
        if (ObstaclesCheck) {
            const engine::Vector2 toCandidate = candidate.transform().position().xy() - center;
            // The ray ends at the candidate's position, so obstacles behind it do not count: an
            // offset of (3, 4) casts 5 units. A blocked candidate only moves the search on.
            if (engine::Physics2D::Raycast(center, toCandidate, toCandidate.Magnitude(), ObstacleMask)) continue;
        }
        _brain->Target = &candidate;
        return true;
    }
    return false;
}

bool AIDecisionDetectTargetRadius::MaySleep() const {
    // The mask must equal Player exactly; one further layer keeps the brain awake.
    return Radius <= engine::ActiveRegion::kSenseReach && TargetLayer == engine::Layers::MaskOf({"Player"});
}

}  // namespace framework
