/*
 * Adds an AIActionRunLeft to the given object and copies the node's label, the sole value it sets.
 */
#include "ai/AIActionRunLeftNode.h"

#include "ai/AIActionRunLeft.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionRunLeftNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionRunLeft>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
