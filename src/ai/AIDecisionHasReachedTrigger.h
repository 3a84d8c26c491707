#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIDecision.h"

namespace brontovex {

class SimpleTrigger;

// Answers whether a watched body has entered the trigger area since the state began: entering
// the state re-arms the latch, so a body already inside does not count until it enters again.
// A brain built from a graph cannot hold references to the scene, so with no trigger set the
// decision takes the SimpleTrigger of the object named simpleTriggerName beside its own (a child
// of the same parent, or a root of the scene for a root object), as a set piece places a boss and
// its latches together.
class AIDecisionHasReachedTrigger : public framework::AIDecision {
public:
    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("simpleTrigger", &AIDecisionHasReachedTrigger::simpleTrigger);
        t.Field("simpleTriggerName", &AIDecisionHasReachedTrigger::simpleTriggerName);
    }

    // The trigger's latch; without a trigger, false after the missing-trigger error.
    bool Decide() override;
    // Clears the trigger's latch; without a trigger, logs the missing-trigger error.
    void OnEnterState() override;

private:
    // The trigger set, else the one found by name (kept once found); none: nothing.
    SimpleTrigger* Trigger();
    void LogMissingTrigger() const;

    engine::Ref<SimpleTrigger> simpleTrigger;
    std::string simpleTriggerName;
};

}  // namespace brontovex
