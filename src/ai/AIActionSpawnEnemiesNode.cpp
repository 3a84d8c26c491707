/*
 * Attaches the spawning action to the given object; the CharacterSpawnEnemies it drives must be on
 * that same object.
 */
#include "ai/AIActionSpawnEnemiesNode.h"

#include "ai/AIActionSpawnEnemies.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIAction& AIActionSpawnEnemiesNode::AddActionComponent(engine::GameObject& object) const {
    auto& action = object.AddComponent<AIActionSpawnEnemies>();
    action.Label = label;
    return action;
}

}  // namespace brontovex
