/*
 * Each frame a box is moved by its speed and stopped with short ray casts instead of a physics
 * response. Move carries the object along with the platform it stands on, applies gravity, gathers
 * the nearby colliders once into probe_, then settles the sideways axis before the vertical one.
 * The sweeps and the ground search only measure, working on a Box copy, and the transform receives
 * the cut distance in one step at the end. State and standingOn_ link the frames: what one move
 * finds underfoot decides the carrying and the slope following of the next.
 */
#include "platform/framework/characters/PlatformerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"

namespace framework {

namespace {
// Multipliers of the half extent: one ray near each end of a side and one through its middle.
constexpr float kRays[] = {-1.f, 0.f, 1.f};
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
}  // namespace

void PlatformerController::Awake() {
    character_ = GetComponent<Character>();
    if (const auto* box = GetComponent<engine::BoxCollider2D>()) {
        initialColliderSize_ = box->size;
        initialColliderOffset_ = box->offset;
    }
}

// The offset keeps the sign of the scale, so it mirrors with a turned character, while the half
// extents take absolute values because the sweeps need them positive. Without a box collider, a 1
// by 1 box around the position stands in.
PlatformerController::Box PlatformerController::Bounds() const {
    const engine::Vector3 position = transform().position();
    const engine::Vector3 scale = transform().lossyScale();
    if (const auto* box = GetComponent<engine::BoxCollider2D>())
        return {{position.x + box->offset.x * scale.x, position.y + box->offset.y * scale.y},
                {std::abs(box->size.x * scale.x) / 2.f, std::abs(box->size.y * scale.y) / 2.f}};
    return {position.xy(), {0.5f, 0.5f}};
}

void PlatformerController::DropThroughOneWayPlatform() { dropThroughTimer_ = DropThroughDuration; }

void PlatformerController::ResizeCollider(engine::Vector2 size) {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    // Checked before the box changes: a size the physics refuses would leave it detached.
    engine::RequirePositiveUpTo("ResizeCollider size", size, engine::kMaxSize);
    const engine::Vector3 scale = transform().lossyScale();
    engine::RequireWithin("ResizeCollider size × scale", engine::Vector2{size.x * scale.x, size.y * scale.y}, engine::kMaxSize);
    // Moving the centre by half the change in height keeps the bottom edge still: from height 2 to
    // 1 with offset 0, the offset becomes -0.5 and the bottom stays at -1.
    box->offset.y += (size.y - box->size.y) / 2.f;
    box->size = size;
    box->OnValidate();
}

void PlatformerController::ResetColliderSize() {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    box->size = initialColliderSize_;
    box->offset = initialColliderOffset_;
    box->OnValidate();
}

// The clamp matters because rounding can push a unit normal just past 1, where acos gives NaN. A
// normal of (0, 1) gives 0 degrees, (1, 0) gives 90.
float PlatformerController::SlopeAngleOf(engine::Vector2 normal) const { return std::acos(std::clamp(normal.y, -1.f, 1.f)) * kDegrees; }

float PlatformerController::SweepHorizontal(const Box& box, float direction, float distance, engine::LayerMask mask) const {
    // Rays start a skin inside the box and are cast a skin longer, so a wall it already touches is
    // still seen. With a wall 0.1 away the hit is at 0.12, and taking off the skin of 0.02 leaves
    // 0.1.
    const float edge = box.center.x + direction * (box.half.x - SkinWidth);
    float allowed = distance;
    for (const float t : kRays) {
        // The outer rays are pulled in by a skin so that they do not graze the floor or ceiling
        // the box touches.
        const engine::Vector2 origin{edge, box.center.y + t * (box.half.y - SkinWidth)};
        const engine::RaycastHit2D hit = probe_.Raycast(origin, {direction, 0.f}, distance + SkinWidth, mask);
        // Walkable ground is climbed by the ground search, not stopped at.
        if (hit && SlopeAngleOf(hit.normal) > MaximumSlopeAngle) allowed = std::min(allowed, std::max(0.f, hit.distance - SkinWidth));
    }
    return allowed;
}

float PlatformerController::SweepUp(const Box& box, float distance, engine::LayerMask mask) const {
    const float edge = box.center.y + box.half.y - SkinWidth;
    float allowed = distance;
    for (const float t : kRays) {
        const engine::Vector2 origin{box.center.x + t * (box.half.x - SkinWidth), edge};
        if (const engine::RaycastHit2D hit = probe_.Raycast(origin, {0.f, 1.f}, distance + SkinWidth, mask))
            allowed = std::min(allowed, std::max(0.f, hit.distance - SkinWidth));
    }
    return allowed;
}

PlatformerController::GroundHit PlatformerController::FindGround(const Box& box, float above, float below, engine::LayerMask mask) const {
    const float feet = box.center.y - box.half.y;
    // The rays start inside the box (or above it, to find ground a slope raises): a ray that
    // starts inside a platform does not see it, which is what lets a body pass a one-way
    // platform from below.
    const float start = feet + SkinWidth + above;
    GroundHit ground;
    for (const float t : kRays) {
        const engine::Vector2 origin{box.center.x + t * (box.half.x - SkinWidth), start};
        const engine::RaycastHit2D hit = probe_.Raycast(origin, {0.f, -1.f}, SkinWidth + above + below, mask);
        if (!hit) continue;
        // Turns the ray's length back into the world height of the surface; the highest one wins,
        // and on a tie the earlier ray's hit stays.
        const float height = start - hit.distance;
        if (!ground.found || height > ground.height) ground = {true, height, SlopeAngleOf(hit.normal), &hit.collider->gameObject()};
    }
    return ground;
}

PlatformProbe::Area PlatformerController::MoveArea(const Box& box, engine::Vector2 delta, float climb) const {
    // The sideways rays reach |delta.x| past the box, the ground rays start up to `climb` over
    // the feet and reach as far under them, the rays up reach delta.y over the head; a skin of
    // margin keeps rounding inside.
    const float margin = 2.f * SkinWidth;
    const float feet = box.center.y - box.half.y;
    const float head = box.center.y + box.half.y;
    return {{box.center.x - box.half.x - std::abs(delta.x) - margin, feet - std::max(0.f, -delta.y) - climb - margin},
            {box.center.x + box.half.x + std::abs(delta.x) + margin,
             std::max(head + std::max(0.f, delta.y), feet + SkinWidth + climb) + margin}};
}

void PlatformerController::CarryWithPlatform() {
    engine::GameObject* platform = standingOn_.get();
    if (!platform || !platform->activeInHierarchy()) {
        standingOn_.reset();
        return;
    }
    // The distance the platform has travelled since the last move recorded its position.
    const engine::Vector3 moved = platform->transform().position() - standingOnLastPosition_;
    transform().Translate({moved.x, moved.y, 0.f});
}

bool PlatformerController::MaySleep() const {
    const Character* character = character_.get();
    return character && character->CharacterType != Character::CharacterTypes::Player && AtRest();
}

void PlatformerController::LateUpdate() {
    Move();
    // Runs even when Move returned early, for a frozen character or a frame of no duration.
    if (Character* character = character_.get()) character->AfterMove();
}

void PlatformerController::Move() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.f) return;
    const Character* character = character_.get();
    if (character && character->ConditionState.CurrentState == CharacterStates::CharacterConditions::Frozen) {
        Speed = {};
        return;
    }
    const bool wasGrounded = State.IsGrounded;
    // Must come before State is cleared, which would lose the flag, and before Bounds, so that the
    // rays start from the carried position.
    if (State.IsOnMovingPlatform) CarryWithPlatform();
    dropThroughTimer_ = std::max(0.f, dropThroughTimer_ - dt);

    // Gravity also acts on the ground: at -30 and a 0.02 s frame, a standing character gets -0.6,
    // which keeps the move downward so the ground is searched for again and the speed reset to 0.
    if (gravityActive_) Speed.y = std::max(Speed.y + Gravity * dt, -MaximumFallSpeed);
    State = {};
    State.WasGroundedLastFrame = wasGrounded;

    Box box = Bounds();
    const engine::LayerMask solid{PlatformMask.value & ~OneWayPlatformMask.value};
    engine::Vector2 delta = Speed * dt;
    // On the ground, the feet follow walkable ground up and down as far as the slope limit
    // allows for this step.
    const float climb = wasGrounded ? std::abs(delta.x) * std::tan(MaximumSlopeAngle / kDegrees) : 0.f;
    // Gathered with the whole PlatformMask, since each cast below uses either that mask or the
    // part of it without one-way platforms.
    probe_.Gather(GetComponent<engine::Collider2D>(), MoveArea(box, delta, climb), PlatformMask);

    if (delta.x != 0.f) {
        const float direction = delta.x > 0.f ? 1.f : -1.f;
        const float allowed = SweepHorizontal(box, direction, std::abs(delta.x), solid);
        if (allowed < std::abs(delta.x)) {
            (direction > 0.f ? State.IsCollidingRight : State.IsCollidingLeft) = true;
            Speed.x = 0.f;
        }
        delta.x = allowed * direction;
        // The ground or ceiling is then looked for at the new sideways position.
        box.center.x += delta.x;
    }

    // Zero counts as downward, so a character without gravity still finds its ground; a rising one
    // skips the search and leaves the ground at once.
    if (delta.y <= 0.f) {
        const engine::LayerMask mask = dropThroughTimer_ > 0.f ? solid : PlatformMask;
        // Walking 0.1 with a 30 degree limit gives a climb of about 0.058, the height searched
        // over the feet and added to the fall below them. In the air climb is 0.
        const GroundHit ground = FindGround(box, climb, -delta.y + climb, mask);
        const float feet = box.center.y - box.half.y;
        if (ground.found) {
            State.IsGrounded = true;
            State.SlopeAngle = ground.angle;
            State.IsOnSlope = ground.angle > 0.5f;
            const int layer = ground.object->layer();
            State.IsOnOneWayPlatform = OneWayPlatformMask.Contains(layer);
            State.IsOnMovingPlatform = MovingPlatformMask.Contains(layer);
            if (State.IsOnMovingPlatform) {
                standingOn_ = ground.object;
                // The starting point for the next frame's CarryWithPlatform.
                standingOnLastPosition_ = ground.object->transform().position();
            }
            Speed.y = 0.f;
            // Puts the feet exactly on the surface, upward if need be: feet at 2 and ground at
            // 2.05 give 0.05.
            delta.y = ground.height - feet;
        }
    } else {
        const float allowed = SweepUp(box, delta.y, solid);
        if (allowed < delta.y) {
            State.IsCollidingAbove = true;
            Speed.y = 0.f;
        }
        delta.y = allowed;
    }
    if (!State.IsOnMovingPlatform) standingOn_.reset();
    // Read after landing or a ceiling has zeroed the speed, so the frame that hits a ceiling is
    // not yet falling.
    State.IsFalling = !State.IsGrounded && Speed.y < 0.f;
    State.JustGotGrounded = State.IsGrounded && !wasGrounded;
    transform().Translate({delta.x, delta.y, 0.f});
}

}  // namespace framework
