#pragma once

#include "platform/packages/aigraph/AIActionNode.h"

namespace brontovex {

// Adds an AIActionRainFireballs with the node's label and nothing else set.
class AIActionRainFireballsNode final : public aigraph::AIActionNode {
public:
    framework::AIAction& AddActionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
