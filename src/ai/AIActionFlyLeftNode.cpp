/*
 * Adds the fly-left action to the given object, copies the node's label and returns the new
 * component.
 */
#include "ai/AIActionFlyLeftNode.h"

#include "ai/AIActionFlyLeft.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionFlyLeftNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionFlyLeft>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
