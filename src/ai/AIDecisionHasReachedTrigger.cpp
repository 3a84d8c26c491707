/*
 * Reads a SimpleTrigger's latch as the decision's answer and clears it at each entry.
 */
#include "ai/AIDecisionHasReachedTrigger.h"

#include "platform/engine/core/Log.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

void AIDecisionHasReachedTrigger::LogMissingTrigger() const {
    engine::Log::Error(name() + " AIDHRTrigger used, but no corresponding SimpleTrigger has been set. Investigate.");
}

bool AIDecisionHasReachedTrigger::Decide() {
    if (SimpleTrigger* trigger = simpleTrigger.get()) return trigger->HasBeenTriggered();
    // Logged on each evaluation, not once, for as long as no trigger is set.
    LogMissingTrigger();
    return false;
}

void AIDecisionHasReachedTrigger::OnEnterState() {
    // This overload takes the new latch value; the one without arguments reads it.
    if (SimpleTrigger* trigger = simpleTrigger.get()) trigger->HasBeenTriggered(false);
    else LogMissingTrigger();
}

}  // namespace brontovex
