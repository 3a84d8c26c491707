/*
 * DropRock turns on the body's simulation and starts CheckIfGrounded, a routine that casts a ray
 * down once a frame until it meets groundMask, then disables the damage and swaps the sprite.
 * Start must have stored the body before DropRock is called.
 */
#include "spawners/GibbetTrap.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

void GibbetTrap::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void GibbetTrap::DropRock() {
    engine::Rigidbody2D& body = *rb;
    body.simulated = true;
    body.OnValidate();
    body.WakeUp();
    if (engine::GameObject* rope = ropeToDelete.get()) rope->SetActive(false);
    StartCoroutine(CheckIfGrounded());
}

engine::Routine GibbetTrap::CheckIfGrounded() {
    while (true) {
        const engine::Vector3 position = transform().position();
        // The ray starts at the object's position, so the landing counts before the centre touches
        // down: with ground at y 0, from a height of about 3.
        if (engine::Physics2D::Raycast({position.x, position.y}, {0.f, -1.f}, kGroundDistance, groundMask)) {
            engine::Log::Info(name() + ": reached the ground");
            // Done before the sprite look-up, so a missing renderer throws with the damage already
            // off.
            for (framework::DamageOnTouch* damage : GetComponents<framework::DamageOnTouch>()) damage->set_enabled(false);
            if (!brokenState.empty()) {
                auto* renderer = GetComponent<engine::SpriteRenderer>();
                if (!renderer) throw engine::NullReferenceError(name() + " has no SpriteRenderer for its broken state");
                renderer->sprite = brokenState;
            }
            co_await engine::NextFrame{};
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace brontovex
