#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/physics/Layers.h"

namespace framework {

// A pooled projectile (a fireball): flies on by itself at Direction × Speed, hurts what it
// touches through the DamageOnTouch on its object, and goes back to its pool when its path meets
// the ground. How long it stays out otherwise is its PoolableObject's LifeTime.
class Projectile : public engine::Behaviour {
public:
    // Scales Direction: the projectile moves Direction × Speed world units a second.
    float Speed = 1.f;
    engine::Vector3 Direction{-1.f, 0.f, 0.f};
    // Whether SetDirection takes the spawner's direction (else the projectile keeps its own).
    bool DirectionCanBeChangedBySpawner = true;
    // Whether SetDirection takes the spawner's rotation, so the sprite points where it flies.
    bool FaceDirection = true;
    // Which way the sprite looks; a spawner facing the other way mirrors it.
    bool ProjectileIsFacingRight = true;
    // What counts as ground: non-trigger colliders on these layers ("Platforms" by default).
    engine::LayerMask GroundLayerMask{1u << 8};

    // Faster than this (world units a second) is a level-data fault, not a projectile.
    static constexpr float kMaxSpeed = 1000.f;

    static void Reflect(auto& t) {
        t.Field("Speed", &Projectile::Speed);
        t.Field("Direction", &Projectile::Direction);
        t.Field("DirectionCanBeChangedBySpawner", &Projectile::DirectionCanBeChangedBySpawner);
        t.Field("FaceDirection", &Projectile::FaceDirection);
        t.Field("ProjectileIsFacingRight", &Projectile::ProjectileIsFacingRight);
        t.Field("GroundLayerMask", &Projectile::GroundLayerMask);
        t.Value("Mirrored", &Projectile::mirrored_);
    }

    // Records the scale that mirroring flips.
    void Awake() override;
    // Every frame: moves along its velocity, unless the ground lies on the way, in which case it
    // goes back to its pool. A velocity that is not finite or is beyond kMaxSpeed is logged as an
    // error and the projectile goes back to its pool without moving.
    void Update() override;

    // Called by the spawner that launches it: takes `newDirection` (when
    // DirectionCanBeChangedBySpawner) and `newRotation` in degrees (when FaceDirection), and
    // mirrors the projectile when ProjectileIsFacingRight differs from `spawnerIsFacingRight`.
    // A direction that is not finite is refused with an EngineError naming the projectile.
    void SetDirection(engine::Vector3 newDirection, float newRotation, bool spawnerIsFacingRight);

    engine::Vector3 Velocity() const { return Direction * Speed; }
    bool Mirrored() const { return mirrored_; }

private:
    // Through the PoolableObject when there is one; otherwise the object is deactivated.
    void ReturnToPool();

    float initialScaleX_ = 1.f;
    bool mirrored_ = false;
};

}  // namespace framework
