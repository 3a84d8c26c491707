/*
 * Moves a character along the ground in two steps per frame. ProcessAbility settles the movement
 * state and facing from the controller's ground flags, then LateProcessAbility turns the stored
 * input into a horizontal force. MovementSpeed is shared: CharacterRun raises it for a run and
 * calls ResetHorizontalSpeed to end it.
 */
#include "platform/framework/characters/CharacterHorizontalMovement.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/Facing.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;
using Movements = CharacterStates::MovementStates;

void CharacterHorizontalMovement::Initialization() {
    CharacterAbility::Initialization();
    MovementSpeed = WalkSpeed;
}

void CharacterHorizontalMovement::SetHorizontalMove(float value) { horizontalMovement_ = value; }

void CharacterHorizontalMovement::ResetHorizontalSpeed() { MovementSpeed = WalkSpeed; }

void CharacterHorizontalMovement::ResetAbility() { horizontalMovement_ = 0.f; }

void CharacterHorizontalMovement::ProcessAbility() {
    Character* character = _character.get();
    const PlatformerController* controller = _controller.get();
    if (!character || !controller || character->ConditionState.CurrentState != Conditions::Normal) return;
    auto& movement = character->MovementState;
    const bool moving = AbilityPermitted && horizontalMovement_ != 0.f;
    if (controller->State.IsGrounded) {
        // Landing passes through Idle, so the next check can go on to Walking in the same frame
        // when an input is held.
        if (movement.CurrentState == Movements::Falling || movement.CurrentState == Movements::Jumping)
            movement.ChangeState(Movements::Idle);
        if (moving && movement.CurrentState == Movements::Idle) movement.ChangeState(Movements::Walking);
        // Only Walking ends here; a Running character without input is left to CharacterRun, which
        // watches the actual speed.
        if (!moving && movement.CurrentState == Movements::Walking) movement.ChangeState(Movements::Idle);
    } else if (controller->State.IsFalling && (movement.CurrentState == Movements::Idle || movement.CurrentState == Movements::Walking)) {
        // Jumping and Running are not handled here, because their own abilities choose when those
        // states become Falling.
        movement.ChangeState(Movements::Falling);
    }
    // With no input the character keeps its last facing.
    if (moving && FlipCharacterToFaceDirection) FaceDirection(character->transform(), horizontalMovement_ > 0.f);
}

void CharacterHorizontalMovement::LateProcessAbility() {
    Character* character = _character.get();
    PlatformerController* controller = _controller.get();
    if (!character || !controller) return;
    const Conditions condition = character->ConditionState.CurrentState;
    if (condition == Conditions::ControlledMovement) return;
    const bool byInput = condition == Conditions::Normal && AbilityPermitted;
    // Input -0.5 at speed 6 gives -3, a push to the left. Outside Normal an explicit 0 replaces
    // the previous force.
    controller->SetHorizontalForce(byInput ? horizontalMovement_ * MovementSpeed : 0.f);
}

}  // namespace framework
