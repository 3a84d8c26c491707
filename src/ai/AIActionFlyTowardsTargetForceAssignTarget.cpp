/*
 * Prepares the inherited flight by finding the fly ability and handing the brain, which must
 * already be bound, to ForcePlayerAsTarget.
 */
#include "ai/AIActionFlyTowardsTargetForceAssignTarget.h"

#include "ai/PlayerAsTarget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterFly.h"

namespace brontovex {

void AIActionFlyTowardsTargetForceAssignTarget::Initialization() {
    _characterFly = GetComponent<framework::CharacterFly>();
    ForcePlayerAsTarget(*_brain);
}

}  // namespace brontovex
