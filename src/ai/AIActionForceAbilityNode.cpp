/*
 * Puts the action on the given object, labels it, and returns a reference to that same component,
 * not a copy.
 */
#include "ai/AIActionForceAbilityNode.h"

#include "ai/AIActionForceAbility.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionForceAbilityNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionForceAbility>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
