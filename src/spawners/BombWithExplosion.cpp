/*
 * Drives a bomb from one running clock: flicker, explosion, then removal. Initialization must have
 * found the animator before Update reaches the explosion; the two flags keep the first two steps
 * from repeating.
 */
#include "spawners/BombWithExplosion.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {

void BombWithExplosion::Initialization() {
    framework::Bomb::Initialization();
    animator = GetComponent<engine::Animator>();
}

void BombWithExplosion::Update() {
    timeSinceStart_ += engine::Time::deltaTime();
    if (timeSinceStart_ >= TimeBeforeFlicker && !flickering_ && FlickerSprite && renderer_) {
        StartFlicker();
        flickering_ = true;
    }
    if (timeSinceStart_ >= TimeBeforeExplosion && !damageAreaActive_) {
        EnableDamageArea();
        animator->SetBool("Explode", true);
        if (framework::FeedbackPlayer* feedback = ExplosionFeedback.get()) feedback->PlayFeedbacks();
        damageAreaActive_ = true;
    }
    // Measured from the start, not from the explosion: with 2 seconds before it and 1 second of
    // damage, removal comes at 3.
    if (timeSinceStart_ >= TimeBeforeExplosion + DamageAreaActiveDuration) Destroy();
}

}  // namespace brontovex
