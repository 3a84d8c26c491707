/*
 * Carries a health through hits, death and revival. Damage screens a hit with RefuseDamage, lowers
 * CurrentHealth and hands over to ApplyDamageConsequences, which at 0 ends in the level manager's
 * KillPlayer or in Kill. Kill sets dead_, which blocks a second death until RestoreLivingState,
 * shared by Revive and OnEnable, clears it. Damage, Kill and Revive run InitializeOnce first, so
 * they work before Start.
 */
#include "platform/framework/health/Health.h"

#include <algorithm>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/DamageTakenEvent.h"
#include "platform/framework/events/PointsEvent.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/SpriteFlicker.h"
#include "platform/framework/level/LevelManager.h"

namespace framework {

namespace {

using ParameterType = engine::AnimatorControllerParameterType;

constexpr const char* kDamageTrigger = "Damage";
constexpr const char* kDeathBool = "Death";

Character* FindOwningCharacter(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (Character* character = o->GetComponent<Character>()) return character;
    return nullptr;
}

bool IsPlayer(const Character* character) { return character && character->CharacterType == Character::CharacterTypes::Player; }

}  // namespace

void Health::Start() { InitializeOnce(); }

Character* Health::character() const { return _character.get(); }

// The flag is set last, so an override of either step must not call Damage, Kill or Revive: they
// would enter here again.
void Health::InitializeOnce() {
    if (initialized_) return;
    Initialization();
    InitializeSpriteColor();
    initialized_ = true;
}

void Health::Initialization() {
    Character* character = FindOwningCharacter(gameObject());
    _character = character;
    _animator = character && character->animator() ? character->animator() : GetComponent<engine::Animator>();
    renderer_ = GetComponent<engine::SpriteRenderer>();
}

void Health::InitializeSpriteColor() {
    // Flickers, disables and revivals all return to this recorded colour, so a colour given to the
    // renderer later does not survive them.
    if (engine::SpriteRenderer* renderer = renderer_.get()) initialColor_ = renderer->color;
}

void Health::ResetSpriteColor() {
    if (engine::SpriteRenderer* renderer = renderer_.get()) renderer->color = initialColor_;
}

bool Health::RefuseDamage(int damage) {
    // Testing for negative damage matters as well: subtracting it would raise the health.
    if (damage <= 0 || TemporaryInvulnerable || Invulnerable) {
        OnHitZero.Invoke();
        return true;
    }
    // With an InitialHealth of 0 the object can still be hit at 0 health, so its first hit kills
    // it instead of being ignored.
    return CurrentHealth <= 0 && InitialHealth != 0;
}

void Health::Damage(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration) {
    InitializeOnce();
    if (RefuseDamage(damage)) return;
    const int previousHealth = CurrentHealth;
    CurrentHealth -= damage;
    ApplyDamageConsequences(damage, instigator, flickerDuration, invincibilityDuration, previousHealth);
}

void Health::ApplyDamageConsequences(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration,
                                     int previousHealth) {
    // Listeners run before the clamp and may read a negative value: 10 health hit for 15 is -5
    // here and 0 after the next line. The event then carries 0 left, 15 damage and 10 before.
    OnHit.Invoke();
    CurrentHealth = std::max(CurrentHealth, 0);
    if (invincibilityDuration > 0.f) {
        // The flag goes up at once and the routine takes it down later, so a second hit in the
        // same frame is already refused.
        DamageDisabled();
        StartCoroutine(DamageEnabled(invincibilityDuration));
    }
    DamageTakenEvent::Trigger(_character.get(), instigator, static_cast<float>(CurrentHealth), static_cast<float>(damage),
                              static_cast<float>(previousHealth));
    if (engine::Animator* animator = _animator.get(); animator && animator->HasParameter(kDamageTrigger, ParameterType::Trigger))
        animator->SetTrigger(kDamageTrigger);
    if (FeedbackPlayer* feedbacks = DamageFeedbacks.get()) feedbacks->PlayFeedbacks(transform().position());
    if (FlickerSpriteOnHit && renderer_)
        StartCoroutine(SpriteFlicker(renderer_, initialColor_, FlickerColor, FlickerPeriod, flickerDuration));
    UpdateHealthBar(true);
    // Tested after the OnHit listeners, so a heal given there can avert the death: -5 plus 8
    // leaves 3.
    if (CurrentHealth <= 0) {
        CurrentHealth = 0;
        Character* character = _character.get();
        if (IsPlayer(character)) engine::Deref(LevelManager::Instance()).KillPlayer(character);
        else Kill();
    }
}

void Health::Kill() {
    InitializeOnce();
    if (dead_) return;
    // Set before any listener or feedback runs, so a Kill called from OnDeath returns at once.
    dead_ = true;
    CurrentHealth = 0;
    OnDeath.Invoke();
    if (FeedbackPlayer* feedbacks = DeathFeedbacks.get()) feedbacks->PlayFeedbacks(transform().position());
    if (engine::Animator* animator = _animator.get(); animator && animator->HasParameter(kDeathBool, ParameterType::Bool))
        animator->SetBool(kDeathBool, true);
    Character* character = _character.get();
    if (character) {
        character->ConditionState.ChangeState(CharacterStates::CharacterConditions::Dead);
        character->Reset();
    }
    if (CollisionsOffOnDeath) SetCollisionsEnabled(false);
    if (PointsWhenDestroyed != 0) PointsEvent::Trigger(PointsMethods::Add, PointsWhenDestroyed);
    UpdateHealthBar(false);
    // A player stays where it fell: its level manager decides what comes next.
    if (IsPlayer(character) || !DestroyOnDeath) return;
    // The handle is kept so that Revive can cancel the pending removal.
    if (DelayBeforeDestruction > 0.f) destruction_ = StartCoroutine(DestroyAfterDelay(DelayBeforeDestruction));
    else DestroyObject();
}

engine::Routine Health::DestroyAfterDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    DestroyObject();
}

void Health::Revive() {
    InitializeOnce();
    // Without this, an object revived 1 second into a 2 second delay would still be deactivated a
    // second later.
    StopCoroutine(destruction_);
    RestoreLivingState();
    ResetSpriteColor();
    UpdateHealthBar(false);
    OnRevive.Invoke();
}

void Health::RestoreLivingState() {
    CurrentHealth = InitialHealth;
    TemporaryInvulnerable = false;
    // A living owner is merely refilled; the steps below undo what Kill did.
    if (!dead_) return;
    dead_ = false;
    SetCollisionsEnabled(true);
    if (engine::Animator* animator = _animator.get(); animator && animator->HasParameter(kDeathBool, ParameterType::Bool))
        animator->SetBool(kDeathBool, false);
    // A condition other than Dead, set since the death, is kept.
    if (Character* character = _character.get();
        character && character->ConditionState.CurrentState == CharacterStates::CharacterConditions::Dead)
        character->ConditionState.ChangeState(CharacterStates::CharacterConditions::Normal);
}

void Health::SetCollisionsEnabled(bool enabled) {
    if (!enabled) {
        // Remembers just the colliders that were on, so one that was already off before the death
        // stays off after the revival. With CollisionsOffOnDeath unset the list stays empty and
        // revival switches nothing on.
        for (engine::Collider2D* collider : GetComponents<engine::Collider2D>())
            if (collider->enabled()) {
                collider->set_enabled(false);
                collidersOffAtDeath_.emplace_back(collider);
            }
        return;
    }
    for (const engine::Ref<engine::Collider2D>& ref : collidersOffAtDeath_)
        if (engine::Collider2D* collider = ref.get()) collider->set_enabled(true);
    collidersOffAtDeath_.clear();
}

void Health::DestroyObject() { gameObject().SetActive(false); }

void Health::GetHealth(int health, engine::GameObject* /*instigator*/) {
    // The excess is lost: 7 plus 5 with a maximum of 10 gives 10.
    CurrentHealth = std::min(CurrentHealth + health, MaximumHealth);
    UpdateHealthBar(true);
}

void Health::SetHealth(int newValue, engine::GameObject* /*instigator*/) {
    // std::clamp needs its lower bound not to exceed the upper one, so a negative MaximumHealth is
    // treated as 0. Reaching 0 this way does not run Kill.
    CurrentHealth = std::clamp(newValue, 0, std::max(MaximumHealth, 0));
    UpdateHealthBar(false);
}

void Health::ResetHealthToMaxHealth() {
    CurrentHealth = MaximumHealth;
    UpdateHealthBar(false);
}

void Health::UpdateHealthBar(bool /*show*/) {}

void Health::DamageDisabled() { TemporaryInvulnerable = true; }

void Health::DamageEnabled() { TemporaryInvulnerable = false; }

engine::Routine Health::DamageEnabled(float delay) {
    co_await engine::WaitForSeconds{delay};
    DamageEnabled();
}

void Health::OnEnable() {
    TemporaryInvulnerable = false;
    // With ResetHealthOnEnable off, a dead object that is enabled again stays dead, its health and
    // colliders untouched, until Revive.
    if (!ResetHealthOnEnable && healthGiven_) return;
    healthGiven_ = true;
    if (dead_) RestoreLivingState();
    else CurrentHealth = InitialHealth;
}

void Health::OnDisable() {
    // Before initialization no colour has been recorded, and a reset would overwrite the
    // renderer's own with the default value of initialColor_.
    if (initialized_) ResetSpriteColor();
}

}  // namespace framework
