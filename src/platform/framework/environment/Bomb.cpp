/*
 * Runs a bomb's life off one clock that Update advances towards flicker, explosion and removal.
 * Two flags limit the flicker and the explosion to once per arming, and Initialization clears them
 * with the clock. Destroy undoes what the flicker and the explosion did to the sprite, so a reused
 * object starts with its own look.
 */
#include "platform/framework/environment/Bomb.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/SpriteFlicker.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {

void Bomb::OnEnable() { Initialization(); }

void Bomb::Initialization() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    poolableObject_ = GetComponent<PoolableObject>();
    // Taken once: a bomb deactivated in the middle of a flicker keeps the flicker colour.
    if (const engine::SpriteRenderer* renderer = renderer_.get(); renderer && !initialColorKnown_) {
        initialColor_ = renderer->color;
        initialColorKnown_ = true;
    }
    timeSinceStart_ = 0.f;
    flickering_ = false;
    damageAreaActive_ = false;
    DisableDamageArea();
}

void Bomb::Update() {
    timeSinceStart_ += engine::Time::deltaTime();
    if (timeSinceStart_ >= TimeBeforeFlicker && !flickering_ && FlickerSprite && renderer_) {
        StartFlicker();
        flickering_ = true;
    }
    // Tested apart from the flicker, not as an else, because one long frame can pass both times.
    if (timeSinceStart_ >= TimeBeforeExplosion && !damageAreaActive_) {
        EnableDamageArea();
        // Hides just the sprite: the object has to stay active for Update to count down to the
        // removal.
        if (engine::SpriteRenderer* renderer = renderer_.get()) renderer->set_enabled(false);
        if (FeedbackPlayer* feedback = ExplosionFeedback.get()) feedback->PlayFeedbacks();
        damageAreaActive_ = true;
    }
    // With the default fields the flicker starts at 1 s, the explosion comes at 2 s and this is
    // reached at 2 + 1 = 3 s.
    if (timeSinceStart_ >= TimeBeforeExplosion + DamageAreaActiveDuration) Destroy();
}

void Bomb::StartFlicker() {
    StartCoroutine(SpriteFlicker(renderer_, initialColor_, FlickerColor, kFlickerPeriod, TimeBeforeExplosion - TimeBeforeFlicker));
}

void Bomb::Destroy() {
    if (engine::SpriteRenderer* renderer = renderer_.get()) {
        renderer->set_enabled(true);
        renderer->color = initialColor_;
    }
    DisableDamageArea();
    if (PoolableObject* poolable = poolableObject_.get()) poolable->Destroy();
    else gameObject().SetActive(false);
}

void Bomb::EnableDamageArea() {
    if (engine::Collider2D* area = DamageAreaCollider.get()) area->set_enabled(true);
}

void Bomb::DisableDamageArea() {
    if (engine::Collider2D* area = DamageAreaCollider.get()) area->set_enabled(false);
}

}  // namespace framework
