#pragma once

#include "platform/packages/aigraph/AIActionNode.h"

namespace brontovex {

// Adds an AIActionMoveTowardsTargetForceAssignTarget with the node's label; its other
// fields keep their defaults (MinimumDistance 1).
class AIActionMoveTowardsTargetForceAssignTargetNode final : public aigraph::AIActionNode {
public:
    framework::AIAction& AddActionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
