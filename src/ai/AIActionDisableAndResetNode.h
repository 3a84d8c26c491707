#pragma once

#include "platform/packages/aigraph/AIActionNode.h"

namespace brontovex {

// Adds an AIActionDisableAndReset with the node's label and nothing else set (no spawn points).
class AIActionDisableAndResetNode final : public aigraph::AIActionNode {
public:
    framework::AIAction& AddActionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
