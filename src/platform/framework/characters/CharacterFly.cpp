/*
 * Turns the stored flight inputs into a force on the controller while flying_ is set. The setters
 * only store a value, and ProcessAbility reads it each frame, so an input lasts until it is
 * replaced or ResetAbility clears it. StartFlight and StopFlight change the flag, the controller's
 * gravity and the movement state together.
 */
#include "platform/framework/characters/CharacterFly.h"

#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;
using Movements = CharacterStates::MovementStates;

void CharacterFly::Initialization() {
    CharacterAbility::Initialization();
    // Must follow the base call, which binds the controller and character that StartFlight uses.
    if (AlwaysFlying) StartFlight();
}

void CharacterFly::ResetAbility() { horizontalMovement_ = verticalMovement_ = 0.f; }

void CharacterFly::StartFlight() {
    if (!AbilityPermitted) return;
    flying_ = true;
    if (PlatformerController* controller = _controller.get()) controller->GravityActive(false);
    if (Character* character = _character.get()) character->MovementState.ChangeState(Movements::Flying);
}

void CharacterFly::StopFlight() {
    flying_ = false;
    if (PlatformerController* controller = _controller.get()) controller->GravityActive(true);
    // A state other than Flying is kept, so stopping does not overwrite it.
    if (Character* character = _character.get(); character && character->MovementState.CurrentState == Movements::Flying)
        character->MovementState.ChangeState(Movements::Falling);
}

void CharacterFly::ProcessAbility() {
    if (!flying_) return;
    Character* character = _character.get();
    PlatformerController* controller = _controller.get();
    if (!controller) return;
    const Conditions condition = character ? character->ConditionState.CurrentState : Conditions::Normal;
    if (condition == Conditions::Dead) {
        StopFlight();
        return;
    }
    // Sends not even a zero force, which would override whoever controls the movement.
    if (condition == Conditions::ControlledMovement) return;
    const bool byInput = condition == Conditions::Normal && AbilityPermitted;
    // Inputs (1, -0.5) at FlySpeed 5 give (5, -2.5).
    controller->SetForce(byInput ? engine::Vector2{horizontalMovement_ * FlySpeed, verticalMovement_ * FlySpeed} : engine::Vector2{});
}

}  // namespace framework
