#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/scene/FieldChecks.h"

namespace framework {

class FeedbackPlayer;
class PoolableObject;

// A timed bomb, typically pooled: each time its object is enabled it arms; from TimeBeforeFlicker
// its sprite flickers, at TimeBeforeExplosion it explodes (its damage area goes on, its sprite
// goes out, ExplosionFeedback plays) and DamageAreaActiveDuration later it is removed: back to
// its pool, or simply deactivated when it has no PoolableObject.
//
// Derived bombs replace the virtual steps below; each says when it is called and what the
// default does.
class Bomb : public engine::Behaviour {
public:
    static constexpr float kMaximumTime = 1000000.f;
    static constexpr float kFlickerPeriod = 0.05f;

    // Editor fields.
    // Seconds from arming to the explosion.
    float TimeBeforeExplosion = 2.f;
    // Played at the explosion (may be empty).
    engine::Ref<FeedbackPlayer> ExplosionFeedback;
    // The area that hurts once the bomb explodes (may be empty); switched off while armed.
    engine::Ref<engine::Collider2D> DamageAreaCollider;
    // Seconds the damage area stays on after the explosion; 0 removes the bomb as it explodes.
    float DamageAreaActiveDuration = 1.f;
    // Whether the sprite flickers before the explosion.
    bool FlickerSprite = true;
    // Seconds from arming to the start of the flicker.
    float TimeBeforeFlicker = 1.f;
    // The colour the sprite flickers to, against its own colour.
    engine::Color FlickerColor{1.f, 0.08f, 0.08f, 1.f};

    static void Reflect(auto& t) {
        t.Field("TimeBeforeExplosion", &Bomb::TimeBeforeExplosion, engine::InRange(0.f, kMaximumTime));
        t.Field("ExplosionFeedback", &Bomb::ExplosionFeedback);
        t.Field("DamageAreaCollider", &Bomb::DamageAreaCollider);
        t.Field("DamageAreaActiveDuration", &Bomb::DamageAreaActiveDuration, engine::InRange(0.f, kMaximumTime));
        t.Field("FlickerSprite", &Bomb::FlickerSprite);
        t.Field("TimeBeforeFlicker", &Bomb::TimeBeforeFlicker, engine::InRange(0.f, kMaximumTime));
        t.Field("FlickerColor", &Bomb::FlickerColor);
        t.Value("TimeSinceStart", &Bomb::timeSinceStart_);
        t.Value("Flickering", &Bomb::flickering_);
        t.Value("DamageAreaActive", &Bomb::damageAreaActive_);
    }

    // Each time the object is enabled (so each time a pool hands it out). The default calls
    // Initialization.
    void OnEnable() override;
    // Called by OnEnable. The default finds the renderer and the PoolableObject on this object
    // (either may be missing), remembers the sprite's own colour the first time, resets the clock
    // and both flags, and switches the damage area off.
    virtual void Initialization();
    // Every frame. The default advances the clock, starts the flicker once, explodes once (damage
    // area on, renderer hidden, feedback played) and calls Destroy when the area's time is over.
    void Update() override;
    // Called by Update at the end. The default shows the renderer in its own colour, switches the
    // damage area off and hands the object back to its pool (deactivates it).
    virtual void Destroy();
    // Called at the explosion. The default switches DamageAreaCollider on.
    virtual void EnableDamageArea();
    // Called by Initialization and Destroy. The default switches DamageAreaCollider off.
    virtual void DisableDamageArea();

protected:
    // Starts the flicker routine on the renderer, for the time left before the explosion.
    void StartFlicker();

    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<PoolableObject> poolableObject_;
    float timeSinceStart_ = 0.f;
    bool flickering_ = false;
    bool damageAreaActive_ = false;
    engine::Color initialColor_;
    bool initialColorKnown_ = false;
};

}  // namespace framework
