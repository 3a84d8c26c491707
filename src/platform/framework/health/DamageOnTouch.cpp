#include "platform/framework/health/DamageOnTouch.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/Health.h"

namespace framework {

namespace {

Health* FindHealth(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (Health* health = o->GetComponent<Health>()) return health;
    return nullptr;
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void DamageOnTouch::Awake() { _health = GetComponent<Health>(); }

void DamageOnTouch::OnTriggerEnter2D(engine::Collider2D& other) { Colliding(other); }

engine::GameObject& DamageOnTouch::Instigator() const { return Owner ? *Owner : gameObject(); }

void DamageOnTouch::Colliding(engine::Collider2D& other) {
    engine::GameObject& body = other.gameObject();
    if (!TargetLayerMask.Contains(body.layer())) return;
    if (IsWithin(body, Instigator())) return;
    Health* health = FindHealth(body);
    if (health && health->isActiveAndEnabled() && health->CurrentHealth > 0) OnCollideWithDamageable(*health);
    else OnCollideWithNonDamageable();
}

void DamageOnTouch::OnCollideWithDamageable(Health& health) {
    if (FeedbackPlayer* feedback = HitDamageableFeedback.get()) feedback->PlayFeedbacks(transform().position());
    health.Damage(DamageCaused, &Instigator(), InvincibilityDuration, InvincibilityDuration);
    SelfDamage(DamageTakenEveryTime + DamageTakenDamageable);
}

void DamageOnTouch::OnCollideWithNonDamageable() {
    if (FeedbackPlayer* feedback = HitNonDamageableFeedback.get()) feedback->PlayFeedbacks(transform().position());
    SelfDamage(DamageTakenEveryTime + DamageTakenNonDamageable);
}

void DamageOnTouch::SelfDamage(int damage) {
    Health* health = _health.get();
    if (!health || damage <= 0) return;
    health->Damage(damage, &gameObject(), DamageTakenInvincibilityDuration, DamageTakenInvincibilityDuration);
}

}  // namespace framework
