/*
 * Answers a transition by measuring the distance to the brain's target and passing it to Compare
 * with the configured mode.
 */
#include "platform/framework/ai/AIDecisionDistanceToTarget.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"

namespace framework {

float AIDecisionDistanceToTarget::DistanceToTarget() const {
    return engine::Vector3::Distance(transform().position(), _brain->Target->transform().position());
}

bool AIDecisionDistanceToTarget::EvaluateDistance() {
    // Must come first, because DistanceToTarget dereferences the target. No target answers false
    // in every comparison mode.
    if (!_brain->Target) return false;
    return Compare(DistanceToTarget(), ComparisonMode, Distance);
}

}  // namespace framework
