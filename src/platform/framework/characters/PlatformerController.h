#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/physics/Layers.h"
#include "platform/framework/characters/ControllerState.h"

namespace framework {

// Moves its character kinematically: each frame, after every Update, gravity is added to the
// speed and the object moves by speed × frame time, stopped by ray casts against the platform
// layers (solid ones block every way, one-way ones only from above). Abilities set its forces;
// nothing else moves a character.
class PlatformerController : public engine::Behaviour {
public:
    // Vertical acceleration, world units per second squared.
    float Gravity = -30.f;
    // Layers that block movement: by default "Platforms", "OneWayPlatforms" and "MovingPlatforms"
    // of assets/layers.json.
    engine::LayerMask PlatformMask{(1u << 8) | (1u << 11) | (1u << 12)};
    // The part of PlatformMask that only blocks a fall.
    engine::LayerMask OneWayPlatformMask{1u << 11};

    // State.
    engine::Vector2 Speed;
    ControllerState State;

    static constexpr float SkinWidth = 0.02f;

    static void Reflect(auto& t) {
        t.Field("Gravity", &PlatformerController::Gravity);
        t.Field("PlatformMask", &PlatformerController::PlatformMask);
        t.Field("OneWayPlatformMask", &PlatformerController::OneWayPlatformMask);
        t.Value("Speed", &PlatformerController::Speed);
        t.Value("State", &PlatformerController::State);
        t.Value("GravityActive", [](const PlatformerController& c) { return c.gravityActive(); });
    }

    // The move of this frame.
    void LateUpdate() override;

    void SetForce(engine::Vector2 force) { Speed = force; }
    void SetHorizontalForce(float x) { Speed.x = x; }
    void SetVerticalForce(float y) { Speed.y = y; }
    void AddForce(engine::Vector2 force) { Speed += force; }
    void GravityActive(bool state) { gravityActive_ = state; }
    bool gravityActive() const { return gravityActive_; }

private:
    struct Box {
        engine::Vector2 center;
        engine::Vector2 half;
    };
    Box Bounds() const;
    // How far the box may move along one axis (`direction` a unit axis vector) before a platform
    // of `mask` stops it; the full `distance` when nothing does.
    float Sweep(const Box& box, engine::Vector2 direction, float distance, engine::LayerMask mask) const;

    bool gravityActive_ = true;
};

}  // namespace framework
