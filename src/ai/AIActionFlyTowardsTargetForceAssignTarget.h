#pragma once

#include "platform/framework/ai/AIActionFlyTowardsTarget.h"

namespace brontovex {

// The framework's flight towards the target, with the player made the target once, when the
// component starts.
class AIActionFlyTowardsTargetForceAssignTarget : public framework::AIActionFlyTowardsTarget {
public:
    static void Reflect(auto& t) { AIActionFlyTowardsTarget::Reflect(t); }

    // Binds the fly ability of this object, then forces the player as target.
    void Initialization() override;
};

}  // namespace brontovex
