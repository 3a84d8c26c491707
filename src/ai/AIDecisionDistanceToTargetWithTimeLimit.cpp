/*
 * Adds up frame time on each evaluation and lets the limit override the distance test.
 */
#include "ai/AIDecisionDistanceToTargetWithTimeLimit.h"

#include <limits>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/framework/ai/AIBrain.h"

namespace brontovex {

bool AIDecisionDistanceToTargetWithTimeLimit::Decide() {
    elapsedTime += engine::Time::deltaTime();
    return EvaluateDistance();
}

void AIDecisionDistanceToTargetWithTimeLimit::OnExitState() {
    elapsedTime = 0.f;
    DecisionInProgress = false;
}

bool AIDecisionDistanceToTargetWithTimeLimit::EvaluateDistance() {
    // Checked before the target, so a timeout also answers true without one. With TimeLimit 2 and
    // frames of 0.5, the fourth evaluation reaches 2 and does not pass; the fifth, at 2.5, does.
    if (TimeLimit > std::numeric_limits<float>::denorm_min() && elapsedTime > TimeLimit) {
        engine::Log::Info(name() + " time elapsed");
        return true;
    }
    if (!_brain->Target) return false;
    CurrentDistance = DistanceToTarget();
    return framework::Compare(CurrentDistance, ComparisonMode, Distance);
}

}  // namespace brontovex
