#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIActionMoveTowardsTarget.h"

namespace framework {
class CharacterRun;
}

namespace brontovex {

// Runs at the brain's target and stops running within MinimumDistance of it (the straight-line
// distance, so a target far overhead still counts as far).
class AIActionRunTowardsTarget : public framework::AIActionMoveTowardsTarget {
public:
    static void Reflect(auto& t) {
        AIActionMoveTowardsTarget::Reflect(t);
        t.Field("ForcePlayerAsTarget", &AIActionRunTowardsTarget::ForcePlayerAsTarget);
    }

    // The base initialization, then binds the run ability of this object.
    void Initialization() override;
    // The base entry step, then RunStart.
    void OnEnterState() override;
    // The base exit step, then RunStop.
    void OnExitState() override;

protected:
    // Without a target (after forcing the player when ForcePlayerAsTarget): logs an error, stops
    // and stops running. Closer than MinimumDistance: stops and stops running. Otherwise: input
    // +1 towards a target further right, else -1, and RunStart, on every pass.
    void Move() override;

private:
    // When the brain has no target, take the player as target.
    bool ForcePlayerAsTarget = false;
    engine::Ref<framework::CharacterRun> characterRun;
};

}  // namespace brontovex
