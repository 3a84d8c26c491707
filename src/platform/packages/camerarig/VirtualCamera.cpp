/*
 * Works out the next centre of a follow camera's view. The target's position plus a smoothed
 * look-ahead gives a goal, the dead zone decides how much of the way to it counts, damping covers
 * a share of that, and the level bounds are applied last. The caller passes in the current
 * position; the camera carries over only its look-ahead, the last target and its position, and a
 * pending teleport. The arithmetic relies on the settings having been checked on waking or
 * editing.
 */
#include "platform/packages/camerarig/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/framework/level/LevelManager.h"

namespace camerarig {

namespace {

bool Usable(float value) { return std::isfinite(value) && value >= 0.f; }

// Replaces the whole value even when one axis is bad: a Damping of {-1, 0.5} becomes {0.3, 0.3}.
template <class V>
void Check(const std::string& owner, const char* field, V& value, V fallback, bool usable, const std::string& shown) {
    if (usable) return;
    engine::Log::Error(owner + ": VirtualCamera." + field + " must be finite and >= 0, not " + shown + "; the default is used");
    value = fallback;
}

std::string Show(float v) { return std::to_string(v); }
std::string Show(engine::Vector2 v) { return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]"; }

// The share of the remaining way covered in dt seconds with this damping time.
float Ease(float damping, float dt) { return damping > 0.f ? 1.f - std::exp(-dt / damping) : 1.f; }

// Only as far as brings `goal` back inside ±halfZone of `centre`.
float OutOfDeadZone(float centre, float goal, float halfZone) {
    // With centre 0 and halfZone 0.5, a goal of 2 gives 1.5, which puts the goal on the zone's
    // edge; a goal of 0.3 leaves the centre at 0.
    if (goal > centre + halfZone) return goal - halfZone;
    if (goal < centre - halfZone) return goal + halfZone;
    return centre;
}

float ConfineAxis(float centre, float halfView, float min, float max) {
    // A level from 0 to 20 with a half view of 8 lets the centre range from 8 to 12. From 0 to 10
    // the range would be 8 to 2, which std::clamp must not be given, so the centre goes to 5.
    const float low = min + halfView;
    const float high = max - halfView;
    // A level narrower than the view: the view is centred on it.
    if (low > high) return (min + max) * 0.5f;
    return std::clamp(centre, low, high);
}

}  // namespace

void VirtualCamera::CheckSettings() {
    Check(name(), "Damping", Damping, kDefaultDamping, Usable(Damping.x) && Usable(Damping.y), Show(Damping));
    Check(name(), "DeadZone", DeadZone, kDefaultDeadZone, Usable(DeadZone.x) && Usable(DeadZone.y), Show(DeadZone));
    Check(name(), "LookAheadTime", LookAheadTime, kDefaultLookAheadTime, Usable(LookAheadTime), Show(LookAheadTime));
    Check(name(), "LookAheadMaximum", LookAheadMaximum, kDefaultLookAheadMaximum, Usable(LookAheadMaximum), Show(LookAheadMaximum));
}

void VirtualCamera::SetFollowTarget(engine::GameObject* target) { Follow = target; }

engine::Vector2 VirtualCamera::NextPosition(engine::Vector2 current, engine::Vector2 viewHalfExtents, float dt) {
    const engine::GameObject* target = Follow.get();
    if (!target) {
        // Forgotten so that the next target starts without travel, even if it is the same object
        // again.
        lastTarget_ = nullptr;
        return Confine(current, viewHalfExtents);
    }
    const engine::Vector3 at = target->transform().position();
    const engine::Vector2 targetPosition{at.x, at.y};
    // Without a target the teleport stays pending, as the return above comes first. It is handled
    // before the dt check, so it also works in a frame in which no time passes.
    if (teleportPending_) {
        teleportPending_ = false;
        lookAhead_ = {};
        lastTarget_ = target;
        lastTargetPosition_ = targetPosition;
        return Confine(targetPosition, viewHalfExtents);
    }
    // The division by dt below needs it above 0. Returning before lastTargetPosition_ is updated
    // means that travel during a pause counts in the next moving frame.
    const bool moving = std::isfinite(dt) && dt > 0.f;
    if (!moving) return Confine(current, viewHalfExtents);

    // A new target has no travel to look ahead along yet.
    const engine::Vector2 travel = lastTarget_ == target ? (targetPosition - lastTargetPosition_) / dt : engine::Vector2{};
    lastTarget_ = target;
    lastTargetPosition_ = targetPosition;
    // At 5 units a second the default 0.4 s asks for a look-ahead of 2; at 10 it would be 4 and is
    // held to 3.
    const engine::Vector2 wantedLookAhead{std::clamp(travel.x * LookAheadTime, -LookAheadMaximum, LookAheadMaximum),
                                          std::clamp(travel.y * LookAheadTime, -LookAheadMaximum, LookAheadMaximum)};
    lookAhead_.x += (wantedLookAhead.x - lookAhead_.x) * Ease(Damping.x, dt);
    lookAhead_.y += (wantedLookAhead.y - lookAhead_.y) * Ease(Damping.y, dt);

    const engine::Vector2 goal = targetPosition + lookAhead_;
    const engine::Vector2 wanted{OutOfDeadZone(current.x, goal.x, DeadZone.x * 0.5f), OutOfDeadZone(current.y, goal.y, DeadZone.y * 0.5f)};
    const engine::Vector2 next{current.x + (wanted.x - current.x) * Ease(Damping.x, dt),
                               current.y + (wanted.y - current.y) * Ease(Damping.y, dt)};
    return Confine(next, viewHalfExtents);
}

engine::Vector2 VirtualCamera::Confine(engine::Vector2 centre, engine::Vector2 viewHalfExtents) const {
    if (!ConfineToLevelBounds) return centre;
    const framework::LevelManager* level = framework::LevelManager::Instance();
    if (!level) return centre;
    const framework::Bounds& bounds = level->LevelBounds;
    return {ConfineAxis(centre.x, viewHalfExtents.x, bounds.min.x, bounds.max.x),
            ConfineAxis(centre.y, viewHalfExtents.y, bounds.min.y, bounds.max.y)};
}

}  // namespace camerarig
