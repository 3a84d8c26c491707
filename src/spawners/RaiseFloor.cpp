/*
 * The player's entry sets a once-only flag and starts a routine in which a damped spring carries
 * the bottom of the level bounds, up or down, towards newLowerBounds, one step a frame. SmoothDamp
 * updates velocity on each step, and the loop ends once it is small.
 */
#include "spawners/RaiseFloor.h"

#include <cmath>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/SmoothDamp.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Layers.h"
#include "platform/framework/level/LevelManager.h"

namespace brontovex {

namespace {

// The routine ends once the spring has all but stopped.
constexpr float kRestingSpeed = 0.01f;

framework::LevelManager& Level() {
    framework::LevelManager* level = framework::LevelManager::Instance();
    if (!level) throw engine::NullReferenceError("LevelManager");
    return *level;
}

}  // namespace

void RaiseFloor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasResized) return;
    if (other.gameObject().layer() != engine::Layers::NameToLayerOf("Player")) return;
    // Set before the routine starts, so a second entry during the move cannot start a rival one.
    hasResized = true;
    StartCoroutine(RaiseFloorSmoothly());
}

engine::Routine RaiseFloor::RaiseFloorSmoothly() {
    const float start = Level().LevelBounds.min.y;
    // The spring is seeded towards the target, so it moves even from rest.
    float velocity = start > newLowerBounds->transform().position().y ? -1.f : 1.f;
    float curY = start;
    // Speed decides, not distance: seeded at 1 or -1 against a limit of 0.01, the first step runs
    // even when start equals the target.
    while (std::abs(velocity) > kRestingSpeed) {
        // Read again each frame, so a target that moves is followed.
        const float target = newLowerBounds->transform().position().y;
        curY = engine::SmoothDamp(curY, target, velocity, transitionTime, engine::Time::deltaTime());
        framework::LevelManager& level = Level();
        // x and z are taken fresh each frame, so changes made to them elsewhere survive; y is
        // overwritten from curY.
        const engine::Vector3 lower = level.LevelBounds.min;
        level.SetNewMinLevelBounds({lower.x, curY, lower.z});
        co_await engine::NextFrame{};
    }
}

}  // namespace brontovex
