#include "platform/framework/characters/PlatformerController.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace framework {

PlatformerController::Box PlatformerController::Bounds() const {
    const engine::Vector3 position = transform().position();
    const engine::Vector3 scale = transform().lossyScale();
    if (const auto* box = GetComponent<engine::BoxCollider2D>())
        return {{position.x + box->offset.x * scale.x, position.y + box->offset.y * scale.y},
                {std::abs(box->size.x * scale.x) / 2.f, std::abs(box->size.y * scale.y) / 2.f}};
    return {position.xy(), {0.5f, 0.5f}};
}

float PlatformerController::Sweep(const Box& box, engine::Vector2 direction, float distance, engine::LayerMask mask) const {
    // Three rays from the leading edge, pulled in by the skin so that they start inside the box.
    const engine::Vector2 across{direction.y, direction.x};
    const float halfAlong = direction.x != 0.f ? box.half.x : box.half.y;
    const float halfAcross = (direction.x != 0.f ? box.half.y : box.half.x) - SkinWidth;
    const engine::Vector2 edge = box.center + direction * (halfAlong - SkinWidth);
    float allowed = distance;
    for (const float t : {-1.f, 0.f, 1.f}) {
        const engine::Vector2 origin = edge + across * (t * halfAcross);
        if (const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, distance + SkinWidth, mask))
            allowed = std::min(allowed, std::max(0.f, hit.distance - SkinWidth));
    }
    return allowed;
}

void PlatformerController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.f) return;
    if (gravityActive_) Speed.y += Gravity * dt;
    State = {};

    Box box = Bounds();
    const engine::LayerMask solid{PlatformMask.value & ~OneWayPlatformMask.value};
    engine::Vector2 delta = Speed * dt;

    if (delta.x != 0.f) {
        const engine::Vector2 direction{delta.x > 0.f ? 1.f : -1.f, 0.f};
        const float allowed = Sweep(box, direction, std::abs(delta.x), solid);
        if (allowed < std::abs(delta.x)) {
            (direction.x > 0.f ? State.IsCollidingRight : State.IsCollidingLeft) = true;
            Speed.x = 0.f;
        }
        delta.x = allowed * direction.x;
        box.center.x += delta.x;
    }
    if (delta.y < 0.f) {
        const float allowed = Sweep(box, {0.f, -1.f}, -delta.y, PlatformMask);
        if (allowed < -delta.y) {
            State.IsGrounded = true;
            Speed.y = 0.f;
        }
        delta.y = -allowed;
    } else if (delta.y > 0.f) {
        const float allowed = Sweep(box, {0.f, 1.f}, delta.y, solid);
        if (allowed < delta.y) {
            State.IsCollidingAbove = true;
            Speed.y = 0.f;
        }
        delta.y = allowed;
    }
    State.IsFalling = !State.IsGrounded && Speed.y < 0.f;
    transform().Translate({delta.x, delta.y, 0.f});
}

}  // namespace framework
