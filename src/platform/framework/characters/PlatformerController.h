#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/physics/Layers.h"
#include "platform/framework/characters/ControllerState.h"
#include "platform/framework/characters/FieldRanges.h"
#include "platform/framework/characters/PlatformProbe.h"

namespace framework {

class Character;

// Moves its character kinematically, once a frame after every Update: gravity is added to the
// speed, then the box moves by speed × frame time, stopped by ray casts against the platform
// layers. Solid platforms block every way; one-way platforms only a fall that starts above them
// (and not while dropping through); a character standing on a moving platform moves with it
// first. Ground up to MaximumSlopeAngle is walked up and down; steeper ground is a wall.
// Abilities set its forces; nothing else moves a character. A frozen character does not move.
class PlatformerController : public engine::Behaviour {
public:
    // Editor fields.
    // Vertical acceleration, world units per second squared.
    float Gravity = -30.f;
    // The fastest fall, world units per second.
    float MaximumFallSpeed = 40.f;
    // Degrees from level of the steepest ground that can be walked on.
    float MaximumSlopeAngle = 30.f;
    // Seconds during which one-way platforms are ignored after DropThroughOneWayPlatform.
    float DropThroughDuration = 0.25f;
    // Layers that block movement: by default "Platforms", "OneWayPlatforms" and "MovingPlatforms"
    // of assets/layers.json.
    engine::LayerMask PlatformMask{(1u << 8) | (1u << 11) | (1u << 12)};
    // The part of PlatformMask that only blocks a fall.
    engine::LayerMask OneWayPlatformMask{1u << 11};
    // The part of PlatformMask whose platforms carry the characters standing on them.
    engine::LayerMask MovingPlatformMask{1u << 12};

    // State.
    engine::Vector2 Speed;
    ControllerState State;

    static constexpr float SkinWidth = 0.02f;

    static void Reflect(auto& t) {
        t.Field("Gravity", &PlatformerController::Gravity, engine::Within(engine::kMaxGravity));
        t.Field("MaximumFallSpeed", &PlatformerController::MaximumFallSpeed, InRange(0.f, engine::kMaxSpeed));
        t.Field("MaximumSlopeAngle", &PlatformerController::MaximumSlopeAngle, InRange(0.f, kMaxSlopeAngle));
        t.Field("DropThroughDuration", &PlatformerController::DropThroughDuration, InRange(0.f, kMaxSeconds));
        t.Field("PlatformMask", &PlatformerController::PlatformMask);
        t.Field("OneWayPlatformMask", &PlatformerController::OneWayPlatformMask);
        t.Field("MovingPlatformMask", &PlatformerController::MovingPlatformMask);
        t.Value("Speed", &PlatformerController::Speed);
        t.Value("State", &PlatformerController::State);
        t.Value("GravityActive", [](const PlatformerController& c) { return c.gravityActive(); });
        t.Method("DropThroughOneWayPlatform", &PlatformerController::DropThroughOneWayPlatform);
    }

    // Binds the Character of this object (may be empty) and records the collider's size.
    void Awake() override;
    // The move of this frame, then the character's after-move pass (Character::AfterMove).
    void LateUpdate() override;
    // While its character (not a player's) stands still on the ground: a moving or falling one
    // must arrive where it would have. A controller without a character keeps moving its object.
    bool MaySleep() const override;
    // Standing on the ground, with no speed, on nothing that moves.
    bool AtRest() const { return Speed == engine::Vector2{} && State.IsGrounded && !State.IsOnMovingPlatform; }

    void SetForce(engine::Vector2 force) { Speed = force; }
    void SetHorizontalForce(float x) { Speed.x = x; }
    void SetVerticalForce(float y) { Speed.y = y; }
    void AddForce(engine::Vector2 force) { Speed += force; }
    void GravityActive(bool state) { gravityActive_ = state; }
    bool gravityActive() const { return gravityActive_; }
    // One-way platforms are ignored for DropThroughDuration seconds.
    void DropThroughOneWayPlatform();
    // The box collider takes `size`, its bottom edge kept where it is. A size outside (0, kMaxSize]
    // (also once scaled) throws ArgumentError and leaves the box as it was.
    void ResizeCollider(engine::Vector2 size);
    // The box collider gets the size and offset it had when the controller woke.
    void ResetColliderSize();

    // The character's box in world units: centre and half extents.
    struct Box {
        engine::Vector2 center;
        engine::Vector2 half;
    };
    Box Bounds() const;

private:
    struct GroundHit {
        bool found = false;
        float height = 0.f;
        float angle = 0.f;
        engine::GameObject* object = nullptr;
    };

    void Move();
    void CarryWithPlatform();
    // How far the box may move sideways (`direction` ±1) before a wall stops it; walkable slopes
    // do not stop it.
    float SweepHorizontal(const Box& box, float direction, float distance, engine::LayerMask mask) const;
    float SweepUp(const Box& box, float distance, engine::LayerMask mask) const;
    // The highest ground under the box whose top lies between `above` over and `below` under
    // the feet.
    GroundHit FindGround(const Box& box, float above, float below, engine::LayerMask mask) const;
    float SlopeAngleOf(engine::Vector2 normal) const;
    // Everything the rays of this frame's move may reach, `delta` being the move before walls
    // and ground cut it.
    PlatformProbe::Area MoveArea(const Box& box, engine::Vector2 delta, float climb) const;

    engine::Ref<Character> character_;
    PlatformProbe probe_;
    engine::Ref<engine::GameObject> standingOn_;
    engine::Vector3 standingOnLastPosition_;
    engine::Vector2 initialColliderSize_{1.f, 1.f};
    engine::Vector2 initialColliderOffset_;
    float dropThroughTimer_ = 0.f;
    bool gravityActive_ = true;
};

}  // namespace framework
