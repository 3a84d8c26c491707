#pragma once

#include "platform/framework/ai/AIActionMoveTowardsTarget.h"

namespace brontovex {

// The framework's walk towards the target, with the player made the target once, when the
// component starts.
class AIActionMoveTowardsTargetForceAssignTarget : public framework::AIActionMoveTowardsTarget {
public:
    static void Reflect(auto& t) { AIActionMoveTowardsTarget::Reflect(t); }

    // Binds the horizontal movement of this object, then forces the player as target.
    void Initialization() override;
};

}  // namespace brontovex
