#pragma once

#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/ai/ComparisonModes.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// Compares the straight-line distance (x, y and z) to the brain's target with Distance.
class AIDecisionDistanceToTarget : public AIDecision {
public:
    // Editor fields.
    ComparisonModes ComparisonMode = ComparisonModes::GreatherThan;
    float Distance = 0.f;

    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("ComparisonMode", &AIDecisionDistanceToTarget::ComparisonMode);
        t.Field("Distance", &AIDecisionDistanceToTarget::Distance, InRange(0.f, kMaxDistance));
    }

    // Returns EvaluateDistance.
    bool Decide() override { return EvaluateDistance(); }

protected:
    // Called by Decide. The default answers false without a target, otherwise the comparison.
    virtual bool EvaluateDistance();
    // The distance to the target; the target must be set.
    float DistanceToTarget() const;
};

}  // namespace framework
