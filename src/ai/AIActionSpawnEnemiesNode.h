#pragma once

#include "platform/packages/aigraph/AIActionNode.h"

namespace brontovex {

// Adds an AIActionSpawnEnemies with the node's label and nothing else set.
class AIActionSpawnEnemiesNode final : public aigraph::AIActionNode {
public:
    framework::AIAction& AddActionComponent(engine::GameObject& object) const override;
};

}  // namespace brontovex
