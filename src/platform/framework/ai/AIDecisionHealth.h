#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/ai/ComparisonModes.h"

namespace framework {

class Health;

// Compares the CurrentHealth of the object's Health with HealthValue.
class AIDecisionHealth : public AIDecision {
public:
    // Editor fields.
    ComparisonModes ComparisonMode = ComparisonModes::StrictlyLowerThan;
    int HealthValue = 0;

    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("ComparisonMode", &AIDecisionHealth::ComparisonMode);
        t.Field("HealthValue", &AIDecisionHealth::HealthValue);
    }

    // Binds the Health of this object.
    void Initialization() override;
    // The comparison; a null-reference error without a Health.
    bool Decide() override;

private:
    engine::Ref<Health> health_;
};

}  // namespace framework
