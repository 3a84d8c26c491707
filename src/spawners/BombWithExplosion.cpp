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
    _timeSinceStart += engine::Time::deltaTime();
    if (_timeSinceStart >= TimeBeforeFlicker && !_flickering && FlickerSprite && _renderer) {
        StartFlicker();
        _flickering = true;
    }
    if (_timeSinceStart >= TimeBeforeExplosion && !_damageAreaActive) {
        EnableDamageArea();
        animator->SetBool("Explode", true);
        if (framework::FeedbackPlayer* feedback = ExplosionFeedback.get()) feedback->PlayFeedbacks();
        _damageAreaActive = true;
    }
    if (_timeSinceStart >= TimeBeforeExplosion + DamageAreaActiveDuration) Destroy();
}

}  // namespace brontovex
