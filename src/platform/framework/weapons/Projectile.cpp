/*
 * Moves a projectile in a straight line each frame and retires it when ground lies within that
 * frame's step. A spawner calls SetDirection to aim and mirror it, using the scale Awake recorded.
 */
#include "platform/framework/weapons/Projectile.h"

#include <cmath>
#include <string>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {
namespace {

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Projectile::Awake() { initialScaleX_ = transform().localScale().x; }

void Projectile::Update() {
    const engine::Vector3 velocity = Velocity();
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
    // The negated comparison also catches a speed that became infinite when large finite
    // components were squared.
    if (!IsFinite(velocity) || !(speed <= kMaxSpeed)) {
        engine::Log::Error(name() + ": a projectile's Speed times its Direction must be finite and at most " +
                           std::to_string(static_cast<int>(kMaxSpeed)) + " units a second");
        ReturnToPool();
        return;
    }
    const engine::Vector3 step = velocity * engine::Time::deltaTime();
    const float distance = step.xy().Magnitude();
    // The ray is as long as this frame's step, so thin ground is not skipped: at 20 units a second
    // and 0.05 seconds it reaches 1 unit. A step without x or y has no direction to cast along.
    if (distance > 0.f && engine::Physics2D::Raycast(transform().position().xy(), step.xy().Normalized(), distance, GroundLayerMask)) {
        ReturnToPool();
        return;
    }
    transform().Translate(step);
}

void Projectile::SetDirection(engine::Vector3 newDirection, float newRotation, bool spawnerIsFacingRight) {
    // Checked before anything is assigned, so a refused launch leaves the projectile as it was.
    if (!IsFinite(newDirection) || !std::isfinite(newRotation))
        throw engine::EngineError(name() + ": a projectile's direction and rotation must be finite");
    if (DirectionCanBeChangedBySpawner) Direction = newDirection;
    if (FaceDirection) transform().set_rotation(newRotation);
    mirrored_ = ProjectileIsFacingRight != spawnerIsFacingRight;
    engine::Vector3 scale = transform().localScale();
    // Starting from the recorded scale keeps reuse from flipping it back and forth: 2 becomes -2
    // when mirrored, and stays -2 if mirrored again.
    scale.x = mirrored_ ? -initialScaleX_ : initialScaleX_;
    transform().set_localScale(scale);
}

void Projectile::ReturnToPool() {
    if (PoolableObject* poolable = GetComponent<PoolableObject>()) poolable->Destroy();
    else gameObject().SetActive(false);
}

}  // namespace framework
