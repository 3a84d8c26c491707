#pragma once

#include "platform/packages/aigraph/AIActionNode.h"

namespace brontovex {

// Adds an AIActionForceAbility with the node's label and nothing else set (the ability on the brain's object).
class AIActionForceAbilityNode final : public aigraph::AIActionNode {
public:
    framework::AIAction& AddActionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
