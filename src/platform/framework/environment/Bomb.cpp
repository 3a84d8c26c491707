#include "platform/framework/environment/Bomb.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/SpriteFlicker.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {

void Bomb::OnEnable() { Initialization(); }

void Bomb::Initialization() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    _poolableObject = GetComponent<PoolableObject>();
    // Taken once: a bomb deactivated in the middle of a flicker keeps the flicker colour.
    if (const engine::SpriteRenderer* renderer = _renderer.get(); renderer && !_initialColorKnown) {
        _initialColor = renderer->color;
        _initialColorKnown = true;
    }
    _timeSinceStart = 0.f;
    _flickering = false;
    _damageAreaActive = false;
    DisableDamageArea();
}

void Bomb::Update() {
    _timeSinceStart += engine::Time::deltaTime();
    if (_timeSinceStart >= TimeBeforeFlicker && !_flickering && FlickerSprite && _renderer) {
        StartFlicker();
        _flickering = true;
    }
    if (_timeSinceStart >= TimeBeforeExplosion && !_damageAreaActive) {
        EnableDamageArea();
        if (engine::SpriteRenderer* renderer = _renderer.get()) renderer->set_enabled(false);
        if (FeedbackPlayer* feedback = ExplosionFeedback.get()) feedback->PlayFeedbacks();
        _damageAreaActive = true;
    }
    if (_timeSinceStart >= TimeBeforeExplosion + DamageAreaActiveDuration) Destroy();
}

void Bomb::StartFlicker() {
    StartCoroutine(SpriteFlicker(_renderer, _initialColor, FlickerColor, kFlickerPeriod, TimeBeforeExplosion - TimeBeforeFlicker));
}

void Bomb::Destroy() {
    if (engine::SpriteRenderer* renderer = _renderer.get()) {
        renderer->set_enabled(true);
        renderer->color = _initialColor;
    }
    DisableDamageArea();
    if (PoolableObject* poolable = _poolableObject.get()) poolable->Destroy();
    else gameObject().SetActive(false);
}

void Bomb::EnableDamageArea() {
    if (engine::Collider2D* area = DamageAreaCollider.get()) area->set_enabled(true);
}

void Bomb::DisableDamageArea() {
    if (engine::Collider2D* area = DamageAreaCollider.get()) area->set_enabled(false);
}

}  // namespace framework
