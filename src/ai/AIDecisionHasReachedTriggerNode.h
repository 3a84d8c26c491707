#pragma once

#include "platform/packages/aigraph/AIDecisionNode.h"

namespace brontovex {

// Adds an AIDecisionHasReachedTrigger with the node's label and nothing else set (no trigger: it answers false and says so).
class AIDecisionHasReachedTriggerNode final : public aigraph::AIDecisionNode {
public:
    framework::AIDecision& AddDecisionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
