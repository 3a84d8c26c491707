/*
 * Turns trigger overlaps into damage. A collider that enters is recorded in inside_ with the
 * current frame and goes through Colliding at once; Update sends the bodies still inside through
 * Colliding again when their health would accept a hit. Colliding filters by layer and owner, then
 * takes the damageable or non-damageable branch, and by default both end in SelfDamage on the
 * health that Awake looked up.
 */
#include "platform/framework/health/DamageOnTouch.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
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

void DamageOnTouch::Awake() { health_ = GetComponent<Health>(); }

void DamageOnTouch::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::int64_t frame = engine::Engine::Current().frame();
    // One entry per collider: a repeated enter refreshes the frame stamp, so a single exit is
    // enough to forget the body.
    auto known = std::find_if(inside_.begin(), inside_.end(), [&](const Inside& i) { return i.collider == &other; });
    if (known == inside_.end()) inside_.push_back({&other, frame});
    else known->lastTouchFrame = frame;
    Colliding(other);
}

void DamageOnTouch::OnTriggerExit2D(engine::Collider2D& other) {
    std::erase_if(inside_, [&](const Inside& i) { return i.collider == &other; });
}

void DamageOnTouch::OnDisable() { inside_.clear(); }

void DamageOnTouch::Update() {
    // The engine reports no exits to a trigger that was switched off (a dead enemy's colliders).
    if (!HasLiveTrigger()) inside_.clear();
    std::erase_if(inside_, [](const Inside& i) {
        const engine::Collider2D* collider = i.collider.get();
        return !collider || !collider->isActiveAndEnabled();
    });
    const std::int64_t frame = engine::Engine::Current().frame();
    // A touch may end this area's or the body's part in the game (a death): keep to the bodies
    // that were inside when the frame began, and look each up again.
    std::vector<engine::Ref<engine::Collider2D>> bodies;
    // A body stamped this frame has had its touch: one that enters in frame 100 is retried from
    // frame 101 on.
    for (const Inside& i : inside_)
        if (i.lastTouchFrame != frame) bodies.push_back(i.collider);
    for (const engine::Ref<engine::Collider2D>& body : bodies) {
        engine::Collider2D* collider = body.get();
        if (!collider || !isActiveAndEnabled() || !CanHurtAgain(*collider)) continue;
        auto known = std::find_if(inside_.begin(), inside_.end(), [&](const Inside& i) { return i.collider == collider; });
        if (known == inside_.end()) continue;
        // Stamped before the call, because Colliding may end in OnDisable, which clears inside_
        // and leaves `known` dangling.
        known->lastTouchFrame = frame;
        Colliding(*collider);
    }
}

bool DamageOnTouch::HasLiveTrigger() const {
    for (const engine::Collider2D* collider : GetComponents<engine::Collider2D>())
        if (collider->isTrigger && collider->isActiveAndEnabled()) return true;
    return false;
}

// Checks invulnerability, which Colliding does not, so that a waiting body causes no feedback or
// self-damage each frame. With an InvincibilityDuration of 0.5 a body is hurt about every half
// second; with 0 a hit starts no invulnerability and the touch repeats every frame.
bool DamageOnTouch::CanHurtAgain(engine::Collider2D& other) const {
    engine::GameObject& body = other.gameObject();
    if (!TargetLayerMask.Contains(body.layer()) || IsWithin(body, Instigator())) return false;
    const Health* health = FindHealth(body);
    return health && health->isActiveAndEnabled() && health->CurrentHealth > 0 && !health->Invulnerable && !health->TemporaryInvulnerable;
}

engine::GameObject& DamageOnTouch::Instigator() const { return Owner ? *Owner : gameObject(); }

void DamageOnTouch::Colliding(engine::Collider2D& other) {
    engine::GameObject& body = other.gameObject();
    if (!TargetLayerMask.Contains(body.layer())) return;
    if (IsWithin(body, Instigator())) return;
    Health* health = FindHealth(body);
    // A Health that is disabled or at 0 counts as no Health, so touching a corpse takes the
    // non-damageable branch.
    if (health && health->isActiveAndEnabled() && health->CurrentHealth > 0) OnCollideWithDamageable(*health);
    else OnCollideWithNonDamageable();
}

// The feedback and the self-damage do not depend on whether `health` accepts the hit: entering
// while invulnerable still causes both.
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
    Health* health = health_.get();
    // Returning on 0 also keeps the own health from notifying OnHitZero, which Health::Damage does
    // for a harmless hit.
    if (!health || damage <= 0) return;
    health->Damage(damage, &gameObject(), DamageTakenInvincibilityDuration, DamageTakenInvincibilityDuration);
}

}  // namespace framework
