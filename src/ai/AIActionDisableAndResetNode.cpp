/*
 * Adds the hide-and-respawn action to the given object, copies the node's label and returns the
 * action for further set-up.
 */
#include "ai/AIActionDisableAndResetNode.h"

#include "ai/AIActionDisableAndReset.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionDisableAndResetNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionDisableAndReset>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
