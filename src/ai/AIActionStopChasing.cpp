/*
 * Changes the left bound and the movement state in one step at entry, with no work on later
 * passes.
 */
#include "ai/AIActionStopChasing.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterLevelBounds.h"

namespace brontovex {

void AIActionStopChasing::OnEnterState() {
    engine::Deref(GetComponent<framework::CharacterLevelBounds>()).Left = framework::CharacterLevelBounds::BoundsBehavior::Nothing;
    // If the Character is missing, the left bound has already been changed when this throws.
    engine::Deref(GetComponent<framework::Character>()).MovementState.ChangeState(framework::CharacterStates::MovementStates::Idle);
}

}  // namespace brontovex
