#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Layers.h"

namespace framework {

class FeedbackPlayer;
class Health;

// A contact-damage area (a trigger collider on the same object): each body on the target layers
// that enters it hurts the Health on that body's object (or its nearest parent with one), and
// the area itself may take damage after a touch, on its own health. A body that stays inside is
// touched again each time its health can be hurt again (its invincibility period is over).
//
// Derived areas replace the virtual steps below; each says when it is called and what the
// default does.
class DamageOnTouch : public engine::Behaviour {
public:
    // The layers whose bodies are hurt: by default "Player" of assets/layers.json.
    engine::LayerMask TargetLayerMask{1u << 10};
    // Damage dealt to the body's Health.
    int DamageCaused = 10;
    // The invincibility (and flicker) time given to the body hurt.
    float InvincibilityDuration = 0.5f;
    // Self-damage after each touch of a target-layer body, and in addition after touching one
    // with or without a Health.
    int DamageTakenEveryTime = 0;
    int DamageTakenDamageable = 0;
    int DamageTakenNonDamageable = 0;
    // The invincibility (and flicker) time of the self-damage.
    float DamageTakenInvincibilityDuration = 0.5f;
    engine::Ref<FeedbackPlayer> HitDamageableFeedback;
    engine::Ref<FeedbackPlayer> HitNonDamageableFeedback;
    // Who deals the damage (the instigator); empty: this object. Its own bodies are never hurt.
    engine::Ref<engine::GameObject> Owner;

    static void Reflect(auto& t) {
        t.Field("TargetLayerMask", &DamageOnTouch::TargetLayerMask);
        t.Field("DamageCaused", &DamageOnTouch::DamageCaused);
        t.Field("InvincibilityDuration", &DamageOnTouch::InvincibilityDuration);
        t.Field("DamageTakenEveryTime", &DamageOnTouch::DamageTakenEveryTime);
        t.Field("DamageTakenDamageable", &DamageOnTouch::DamageTakenDamageable);
        t.Field("DamageTakenNonDamageable", &DamageOnTouch::DamageTakenNonDamageable);
        t.Field("DamageTakenInvincibilityDuration", &DamageOnTouch::DamageTakenInvincibilityDuration);
        t.Field("HitDamageableFeedback", &DamageOnTouch::HitDamageableFeedback);
        t.Field("HitNonDamageableFeedback", &DamageOnTouch::HitNonDamageableFeedback);
        t.Field("Owner", &DamageOnTouch::Owner);
    }

    // The creation step: the Health on this object becomes the own health (may be none).
    void Awake() override;
    // Each body entering the area: Colliding.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The body is no longer touched again.
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // Colliding again for each body still inside whose health can be hurt again, at most once a
    // frame.
    void Update() override;
    // Only while nothing is inside to be hurt again.
    bool MaySleep() const override { return inside_.empty(); }
    // Forgets the bodies inside: their exits are not reported to a disabled area.
    void OnDisable() override;

    // Called for each entering body. The default ignores bodies off the target layers and the
    // owner's own, then calls OnCollideWithDamageable for a body with a living Health and
    // OnCollideWithNonDamageable for any other.
    virtual void Colliding(engine::Collider2D& other);
    // The default plays HitDamageableFeedback, damages `health` and takes DamageTakenEveryTime +
    // DamageTakenDamageable as self-damage.
    virtual void OnCollideWithDamageable(Health& health);
    // The default plays HitNonDamageableFeedback and takes DamageTakenEveryTime +
    // DamageTakenNonDamageable as self-damage.
    virtual void OnCollideWithNonDamageable();
    // Damages the own health by `damage` (nothing when there is none or `damage` is not positive).
    virtual void SelfDamage(int damage);

    Health* ownHealth() const { return health_.get(); }

protected:
    engine::GameObject& Instigator() const;

    // The health that takes this area's self-damage, and nothing else.
    engine::Ref<Health> health_;

private:
    struct Inside {
        engine::Ref<engine::Collider2D> collider;
        std::int64_t lastTouchFrame;
    };
    // Whether a trigger collider of this object is on, so that the bodies inside are known.
    bool HasLiveTrigger() const;
    // Whether a body inside would be hurt by a touch now (not merely refused by its health).
    bool CanHurtAgain(engine::Collider2D& other) const;

    std::vector<Inside> inside_;
};

}  // namespace framework
