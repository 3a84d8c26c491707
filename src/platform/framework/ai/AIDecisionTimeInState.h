#pragma once

#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// True once the brain has been in the state for a time drawn at each entry from
// [AfterTimeMin, AfterTimeMax].
class AIDecisionTimeInState : public AIDecision {
public:
    // Editor fields.
    float AfterTimeMin = 2.f;
    float AfterTimeMax = 2.f;

    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("AfterTimeMin", &AIDecisionTimeInState::AfterTimeMin, InRange(0.f, kMaxSeconds));
        t.Field("AfterTimeMax", &AIDecisionTimeInState::AfterTimeMax, InRange(0.f, kMaxSeconds));
    }

    bool Decide() override;
    // The base entry step, then draws the time of this visit.
    void OnEnterState() override;

private:
    float randomTime_ = 0.f;
};

}  // namespace framework
