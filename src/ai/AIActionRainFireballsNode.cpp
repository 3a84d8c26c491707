/*
 * Attaches the fireball action to the given object, which must also carry a CharacterCallFireballs
 * by the time the state is entered.
 */
#include "ai/AIActionRainFireballsNode.h"

#include "ai/AIActionRainFireballs.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionRainFireballsNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionRainFireballs>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
