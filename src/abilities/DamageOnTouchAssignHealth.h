#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

// A contact-damage area whose self-damage goes to a chosen health, not necessarily one on its
// own object (a weak spot whose touches hurt the body it belongs to).
class DamageOnTouchAssignHealth : public framework::DamageOnTouch {
public:
    static void Reflect(auto& t) {
        DamageOnTouch::Reflect(t);
        t.Field("assignedHealth", &DamageOnTouchAssignHealth::assignedHealth);
    }

    // The base's creation step; then the own health is assignedHealth when set, else the Health
    // on this object (or none).
    void Awake() override;

private:
    engine::Ref<framework::Health> assignedHealth;
};

}  // namespace brontovex
