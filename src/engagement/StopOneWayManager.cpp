/*
 * Ends a chase section when a body on the chase-end layer enters the trigger. Automatic scrolling
 * is switched off first, then the level bounds are narrowed to the two cut-offs.
 */
#include "engagement/StopOneWayManager.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"

namespace brontovex {

void StopOneWayManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer() == ChaseEndLayer) StopChaseStartStandardOneWayLevelManager();
}

void StopOneWayManager::StopChaseStartStandardOneWayLevelManager() {
    framework::OneWayLevelManager& oneWay = framework::OneWayLevelManager::OfCurrentLevel();
    oneWay.SetOneWayLevelAutoScrollingSpeed(0.0f);
    oneWay.SetOneWayLevelAutoScrolling(false);
    oneWay.OneWayLevelDirection = framework::OneWayLevelManager::OneWayLevelDirections::Right;
    framework::LevelManager& level = engine::Deref(framework::LevelManager::Instance());
    // Only x is replaced: a min corner of (0, -5, 0) with the left cut-off at x 40 becomes (40,
    // -5, 0). The max corner is treated the same way.
    const engine::Vector3 min = level.LevelBounds.min;
    level.SetNewMinLevelBounds({leftCutoff->transform().position().x, min.y, min.z});
    const engine::Vector3 max = level.LevelBounds.max;
    level.SetNewMaxLevelBounds({rightCutoff->transform().position().x, max.y, max.z});
}

}  // namespace brontovex
