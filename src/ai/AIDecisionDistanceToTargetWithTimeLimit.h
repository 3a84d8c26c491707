#pragma once

#include "platform/framework/ai/AIDecisionDistanceToTarget.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

// The framework's distance decision with a way out: once more than TimeLimit seconds have been
// counted in the state it answers true whatever the distance. Time is counted per evaluation
// (one frame's duration each), so with a decision frequency slower than the frame rate the limit
// takes longer than TimeLimit seconds; it starts from 0 again after each exit.
class AIDecisionDistanceToTargetWithTimeLimit : public framework::AIDecisionDistanceToTarget {
public:
    // The last distance measured; for inspection only.
    float CurrentDistance = 0.f;

    static void Reflect(auto& t) {
        AIDecisionDistanceToTarget::Reflect(t);
        t.Field("TimeLimit", &AIDecisionDistanceToTargetWithTimeLimit::TimeLimit,
                framework::InRange(-framework::kMaxSeconds, framework::kMaxSeconds));
        t.Value("CurrentDistance", &AIDecisionDistanceToTargetWithTimeLimit::CurrentDistance);
        t.Value("elapsedTime", &AIDecisionDistanceToTargetWithTimeLimit::elapsedTime);
    }

    // Counts this frame's duration, then EvaluateDistance.
    bool Decide() override;
    // The time counted goes back to 0, and the decision is no longer in progress.
    void OnExitState() override;

protected:
    // True, logging "<object> time elapsed", once a positive TimeLimit has been passed; else
    // false without a target; else the base comparison of the distance, noted in CurrentDistance.
    bool EvaluateDistance() override;

private:
    // 0 or less: no limit.
    float TimeLimit = 0.f;
    float elapsedTime = 0.f;
};

}  // namespace brontovex
