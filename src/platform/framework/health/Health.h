#pragma once

#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/health/Notification.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace framework {

class Character;
class FeedbackPlayer;

// The health of a character or an object: takes damage, flickers and turns briefly invulnerable
// when hit, dies at zero and can be revived. A player character's fatal hit goes to the level
// manager's KillPlayer, which decides what the death costs; anything else dies by Kill().
//
// Derived healths replace the virtual steps below; each says when it is called and what the
// default does. Fields written in UpperCamelCase are editor fields unless marked as state.
class Health : public engine::Behaviour {
public:
    // Editor fields.
    // Ignores every hit (the hit still notifies OnHitZero).
    bool Invulnerable = false;
    // The health given at the first enable, at each later one (with ResetHealthOnEnable) and at
    // each revival.
    int InitialHealth = 10;
    // The ceiling for GetHealth and ResetHealthToMaxHealth.
    int MaximumHealth = 10;
    // Whether enabling the component (a pooled enemy handed out again) restores full health.
    bool ResetHealthOnEnable = true;
    // Played at each hit that gets through (may be empty).
    engine::Ref<FeedbackPlayer> DamageFeedbacks;
    // Played at death (may be empty).
    engine::Ref<FeedbackPlayer> DeathFeedbacks;
    // Whether hits flicker the renderer between FlickerColor and its initial colour.
    bool FlickerSpriteOnHit = true;
    engine::Color FlickerColor{1.f, 20.f / 255.f, 20.f / 255.f, 1.f};
    // Points added to the score (points event, method Add) when this dies; 0 adds nothing.
    int PointsWhenDestroyed = 0;
    // Whether the colliders of the object are switched off at death (and back on at revival).
    bool CollisionsOffOnDeath = true;
    // Whether a non-player object is removed (DestroyObject) after its death.
    bool DestroyOnDeath = true;
    float DelayBeforeDestruction = 0.f;

    // State.
    int CurrentHealth = 0;
    // Set while a post-hit invincibility period runs.
    bool TemporaryInvulnerable = false;

    // Called with each hit that gets through (after the health is lowered, before the death).
    Notification OnHit;
    // Called with each hit that is refused: no damage, or invulnerable.
    Notification OnHitZero;
    // Called each time the owner dies (Kill).
    Notification OnDeath;
    // Called each time the owner is revived (Revive).
    Notification OnRevive;

    // The flicker's colour change period, in seconds.
    static constexpr float FlickerPeriod = 0.05f;

    Health() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("Invulnerable", &Health::Invulnerable);
        t.Field("InitialHealth", &Health::InitialHealth);
        t.Field("MaximumHealth", &Health::MaximumHealth);
        t.Field("ResetHealthOnEnable", &Health::ResetHealthOnEnable);
        t.Field("DamageFeedbacks", &Health::DamageFeedbacks);
        t.Field("DeathFeedbacks", &Health::DeathFeedbacks);
        t.Field("FlickerSpriteOnHit", &Health::FlickerSpriteOnHit);
        t.Field("FlickerColor", &Health::FlickerColor);
        t.Field("PointsWhenDestroyed", &Health::PointsWhenDestroyed);
        t.Field("CollisionsOffOnDeath", &Health::CollisionsOffOnDeath);
        t.Field("DestroyOnDeath", &Health::DestroyOnDeath);
        t.Field("DelayBeforeDestruction", &Health::DelayBeforeDestruction);
        t.Field("CurrentHealth", &Health::CurrentHealth);
        t.Field("TemporaryInvulnerable", &Health::TemporaryInvulnerable);
        t.Value("dead", [](const Health& h) { return h.IsDead(); });
        t.Method("Kill", &Health::Kill);
        t.Method("Revive", &Health::Revive);
        t.Method("ResetHealthToMaxHealth", &Health::ResetHealthToMaxHealth);
    }

    // Before the first frame: runs Initialization, then InitializeSpriteColor (so the colour
    // recorded is that of the renderer Initialization chose). A hit, a death or a revival that
    // comes before the first frame runs both first, and Start then leaves them be.
    void Start() override;
    // Called by Start. The default finds the owning Character (on this object or a parent), the
    // animator (the character's, else one on this object) and the flicker renderer (a
    // SpriteRenderer on this object). CurrentHealth is set at the first enable, not here, so a
    // hit taken between the creation and the first frame counts.
    virtual void Initialization();
    // Called by Start after Initialization; the default records the flicker renderer's colour as
    // the initial colour.
    virtual void InitializeSpriteColor();
    // Called at revival; the default puts the flicker renderer back to the initial colour.
    virtual void ResetSpriteColor();
    // Called by whatever hurts this (contact damage, projectiles, traps, scenarios). The default
    // runs the damage sequence: a refused hit notifies OnHitZero; a hit that gets through lowers
    // CurrentHealth (not below 0), notifies OnHit, starts `invincibilityDuration` seconds of
    // invulnerability, sends DamageTakenEvent, sets the animator trigger "Damage", plays
    // DamageFeedbacks, flickers for `flickerDuration` seconds, updates the health bar, and at 0
    // hands a player character to the level manager's KillPlayer and kills anything else.
    virtual void Damage(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration);
    // The death. The default sets CurrentHealth to 0, notifies OnDeath, plays DeathFeedbacks, sets
    // the animator bool "Death", puts the character in the Dead condition, switches collisions
    // off (CollisionsOffOnDeath), adds PointsWhenDestroyed, and for a non-player with
    // DestroyOnDeath calls DestroyObject (after DelayBeforeDestruction). A second Kill before a
    // revival does nothing.
    virtual void Kill();
    // Brings the owner back: the default restores InitialHealth, collisions, the Normal condition
    // and the sprite colour, clears the "Death" bool and notifies OnRevive.
    virtual void Revive();
    // Removes the dead object from play; the default deactivates it, so that a pooled object
    // goes back to its pool and a respawnable one can come back.
    virtual void DestroyObject();
    // Receives `health` points (a pickup, a heal), up to MaximumHealth; the default also updates
    // the health bar.
    virtual void GetHealth(int health, engine::GameObject* instigator);
    // Sets CurrentHealth to `newValue` (clamped to 0..MaximumHealth) and updates the health bar.
    virtual void SetHealth(int newValue, engine::GameObject* instigator);
    // Sets CurrentHealth to MaximumHealth and updates the health bar.
    virtual void ResetHealthToMaxHealth();
    // Called after every change of CurrentHealth (`show`: the change came from a hit). The
    // default does nothing; a health bar or a GUI hooks in here.
    virtual void UpdateHealthBar(bool show);
    // Sets TemporaryInvulnerable.
    virtual void DamageDisabled();
    // Clears TemporaryInvulnerable.
    virtual void DamageEnabled();
    // A routine that clears TemporaryInvulnerable after `delay` seconds of game time.
    virtual engine::Routine DamageEnabled(float delay);
    // The first enable gives InitialHealth; each later one, only with ResetHealthOnEnable, gives
    // it again and brings a dead owner back to its living state (without notifying OnRevive).
    // Every enable ends an invulnerability period.
    void OnEnable() override;
    // Each disable: the sprite goes back to its initial colour (a flicker cut short by the
    // deactivation would otherwise leave it tinted).
    void OnDisable() override;

    // Whether Kill ran and no revival since.
    bool IsDead() const { return dead_; }
    Character* character() const;
    engine::Animator* animator() const { return _animator.get(); }
    engine::SpriteRenderer* flickerRenderer() const { return renderer_.get(); }
    engine::Color initialColor() const { return initialColor_; }

protected:
    // Steps 1 and 2 of the damage sequence: true when the hit is refused (notifying OnHitZero
    // when it is refused for being harmless or for invulnerability; silently when already dead).
    bool RefuseDamage(int damage);
    // The damage sequence after the health was lowered (or not): OnHit, clamping, the
    // invincibility period, the event, the animator, the feedbacks, the flicker, the health bar
    // and, at 0, the death.
    void ApplyDamageConsequences(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration,
                                 int previousHealth);
    void SetCollisionsEnabled(bool enabled);
    // Back to life without notifying anyone.
    void RestoreLivingState();
    // Initialization and InitializeSpriteColor, unless they already ran.
    void InitializeOnce();
    engine::Routine DestroyAfterDelay(float delay);

    engine::Ref<Character> _character;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Color initialColor_;
    bool initialized_ = false;

private:
    bool dead_ = false;
    // Whether the first enable has given InitialHealth.
    bool healthGiven_ = false;
    // The colliders that the death switched off, to switch back on at revival.
    std::vector<engine::Ref<engine::Collider2D>> collidersOffAtDeath_;
    engine::RoutineHandle destruction_;
};

}  // namespace framework
