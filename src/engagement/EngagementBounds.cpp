/*
 * Closes the level bounds around an arena for a fight and opens the right side again afterwards.
 * StopOneWayLevelManager and PreventMovingPastFight each save a corner before overwriting its x,
 * and the opening routine ends by restoring from originalMax. PreventMovingPastFight therefore has
 * to run before EnableMovingPastFight.
 */
#include "engagement/EngagementBounds.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"

namespace brontovex {

namespace {

using Direction = framework::OneWayLevelManager::OneWayLevelDirections;

framework::LevelManager& Level() { return engine::Deref(framework::LevelManager::Instance()); }

}  // namespace

void EngagementBounds::StopOneWayLevelManager() {
    framework::OneWayLevelManager& oneWay = framework::OneWayLevelManager::OfCurrentLevel();
    oneWay.SetPreventGoingBack(false);
    oneWay.OneWayLevelDirection = Direction::None;
    framework::LevelManager& level = Level();
    originalMin = level.LevelBounds.min;
    level.SetNewMinLevelBounds({leftCutoff->transform().position().x, originalMin.y, originalMin.z});
}

void EngagementBounds::PreventMovingPastFight() {
    framework::LevelManager& level = Level();
    // Saved before the side is moved, because the opening routine returns to this x. A second call
    // while the arena is still closed would save the cut-off's x instead.
    originalMax = level.LevelBounds.max;
    level.SetNewMaxLevelBounds({rightCutoff->transform().position().x, originalMax.y, originalMax.z});
}

void EngagementBounds::EnableMovingPastFight() { StartCoroutine(SetMaxBoundGradualLerp()); }

void EngagementBounds::StartOneWayLevelManager() {
    framework::OneWayLevelManager& oneWay = framework::OneWayLevelManager::OfCurrentLevel();
    oneWay.SetPreventGoingBack(true);
    oneWay.OneWayLevelDirection = Direction::Right;
}

engine::Routine EngagementBounds::SetMaxBoundGradualLerp() {
    const float curX = rightCutoff->transform().position().x;
    // The cut-off's x is read once, so moving the cut-off object during the opening does not
    // change the path. With the cut-off at 100 the target is 120: progress 0.05 gives 101, 0.10
    // gives 102, and the nineteenth pass gives 119.
    const float target = curX + 20.0f;
    const float interpolant = 0.05f;
    // Accumulated in 32-bit floats, it passes 1.0 after 19 additions: 19 widening passes.
    float progress = 0.05f;
    while (progress <= 1.0f) {
        const float x = curX + (target - curX) * std::clamp(progress, 0.f, 1.f);
        // The corner is read afresh on every pass, so a change made to its y or z between frames
        // is kept.
        const engine::Vector3 max = Level().LevelBounds.max;
        Level().SetNewMaxLevelBounds({x, max.y, max.z});
        progress += interpolant;
        co_await engine::NextFrame{};
    }
    const engine::Vector3 max = Level().LevelBounds.max;
    // The saved x is set outright, so the side goes from 19 units past the cut-off to its old
    // place in one step, whatever the distance.
    Level().SetNewMaxLevelBounds({originalMax.x, max.y, max.z});
}

void EngagementBounds::LateUpdate() {
    if (!engine::DebugDraw::Enabled()) return;
    const engine::GameObject* left = leftCutoff.get();
    const engine::GameObject* right = rightCutoff.get();
    if (!left || !right) return;
    const engine::Vector3 from = left->transform().position();
    const engine::Vector3 to = right->transform().position();
    // The box is given as centre and size: cut-offs at (0, 0) and (10, 4) give centre (5, 2) and
    // size (10, 4).
    engine::DebugDraw::WireBox((from + to) * 0.5f, to - from, ArenaOutlineColor);
}

}  // namespace brontovex
