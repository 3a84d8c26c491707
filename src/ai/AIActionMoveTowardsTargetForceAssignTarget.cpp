/*
 * Makes the player the brain's target once at initialization, before the inherited walk uses it.
 */
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"

#include "ai/PlayerAsTarget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"

namespace brontovex {

void AIActionMoveTowardsTargetForceAssignTarget::Initialization() {
    // The base Initialization is not called, so this binding is made here.
    characterHorizontalMovement_ = GetComponent<framework::CharacterHorizontalMovement>();
    ForcePlayerAsTarget(*_brain);
}

}  // namespace brontovex
