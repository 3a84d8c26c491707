#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIDecision.h"

namespace brontovex {

class SimpleTrigger;

// Answers whether a watched body has entered the trigger area since the state began: entering
// the state re-arms the latch, so a body already inside does not count until it enters again.
class AIDecisionHasReachedTrigger : public framework::AIDecision {
public:
    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("simpleTrigger", &AIDecisionHasReachedTrigger::simpleTrigger);
    }

    // The trigger's latch; without a trigger, false after the missing-trigger error.
    bool Decide() override;
    // Clears the trigger's latch; without a trigger, logs the missing-trigger error.
    void OnEnterState() override;

private:
    void LogMissingTrigger() const;

    engine::Ref<SimpleTrigger> simpleTrigger;
};

}  // namespace brontovex
