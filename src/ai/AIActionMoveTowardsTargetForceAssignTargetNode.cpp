/*
 * Attaches the target-forcing walk to the given object; the player lookup belongs to the
 * component's Initialization, not to this node.
 */
#include "ai/AIActionMoveTowardsTargetForceAssignTargetNode.h"

#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionMoveTowardsTargetForceAssignTargetNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionMoveTowardsTargetForceAssignTarget>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
