/*
 * Draws one threshold on entering a state and compares the brain's time in that state with it
 * until the next entry.
 */
#include "platform/framework/ai/AIDecisionTimeInState.h"

#include "platform/engine/core/Random.h"
#include "platform/framework/ai/AIBrain.h"

namespace framework {

void AIDecisionTimeInState::OnEnterState() {
    AIDecision::OnEnterState();
    randomTime_ = engine::Random::Range(AfterTimeMin, AfterTimeMax);
}

bool AIDecisionTimeInState::Decide() { return _brain->TimeInThisState >= randomTime_; }

}  // namespace framework
