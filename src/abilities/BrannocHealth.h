#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

// The hero's health: while the overshield is up, a hit that gets through only takes the shield
// down and costs no health; everything else about the hit (notifications, invincibility, the
// event, the animation, feedbacks, flicker) happens as for any hit.
class BrannocHealth : public framework::Health {
public:
    static void Reflect(auto& t) {
        Health::Reflect(t);
        t.Field("overshield", &BrannocHealth::overshield);
        t.Value("hasOvershield", &BrannocHealth::hasOvershield);
        t.Method("TurnOnOvershield", &BrannocHealth::TurnOnOvershield);
        t.Method("TurnOffOvershield", &BrannocHealth::TurnOffOvershield);
    }

    // Shows the shield object and raises the shield (a null-reference error without the object).
    void TurnOnOvershield();
    // Hides the shield object and lowers the shield (a null-reference error without the object).
    void TurnOffOvershield();
    void Damage(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration) override;

    bool HasOvershield() const { return hasOvershield; }

protected:
    bool hasOvershield = false;

private:
    // The visible shield, shown while the shield is up.
    engine::Ref<engine::GameObject> overshield;
};

}  // namespace brontovex
