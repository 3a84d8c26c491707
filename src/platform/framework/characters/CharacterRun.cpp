/*
 * Raises the walking ability's speed for a run and decides when the run is over. RunStart and
 * RunStop are the outside requests, while HandleRunningExit checks each frame whether the ground
 * or the actual speed still allows Running. startFeedbacksPlaying_ ties the start and stop
 * feedbacks together, so each start is answered by one stop however many exits are reached.
 */
#include "platform/framework/characters/CharacterRun.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;
using Movements = CharacterStates::MovementStates;

void CharacterRun::Initialization() {
    CharacterAbility::Initialization();
    const Character* character = _character.get();
    // The character may sit on a parent object, so its object is searched first; this object
    // serves only when there is no character.
    characterHorizontalMovement_ =
        character ? character->GetComponent<CharacterHorizontalMovement>() : GetComponent<CharacterHorizontalMovement>();
}

void CharacterRun::ProcessAbility() { HandleRunningExit(); }

void CharacterRun::RunStart() {
    Character* character = _character.get();
    const PlatformerController* controller = _controller.get();
    // Requiring Walking also makes repeated calls during a run harmless.
    if (!AbilityPermitted || !character || !controller || !controller->State.IsGrounded ||
        character->ConditionState.CurrentState != Conditions::Normal || character->MovementState.CurrentState != Movements::Walking)
        return;
    if (CharacterHorizontalMovement* movement = characterHorizontalMovement_.get()) movement->MovementSpeed = RunSpeed;
    PlayAbilityStartFeedbacks();
    startFeedbacksPlaying_ = true;
    character->MovementState.ChangeState(Movements::Running);
}

void CharacterRun::RunStop() {
    // Done whatever the movement state: HandleRunningExit ends the Running state without touching
    // MovementSpeed, so a run that ended in a fall still has RunSpeed here.
    if (CharacterHorizontalMovement* movement = characterHorizontalMovement_.get()) movement->ResetHorizontalSpeed();
    if (Character* character = _character.get(); character && character->MovementState.CurrentState == Movements::Running)
        character->MovementState.ChangeState(Movements::Idle);
    StopFeedbacks();
}

void CharacterRun::HandleRunningExit() {
    Character* character = _character.get();
    const PlatformerController* controller = _controller.get();
    if (!character || !controller) return;
    auto& movement = character->MovementState;
    const bool grounded = controller->State.IsGrounded;
    if (!grounded && movement.CurrentState == Movements::Running) {
        movement.ChangeState(Movements::Falling);
        StopFeedbacks();
    }
    // At RunSpeed 16 the limit is 1.6, in either direction. A character that just became Falling
    // above no longer matches.
    if (std::abs(controller->Speed.x) < RunSpeed / 10.f && movement.CurrentState == Movements::Running) {
        movement.ChangeState(Movements::Idle);
        StopFeedbacks();
    }
    // Catches a run ended elsewhere, such as JumpStart changing Running to Jumping.
    if (!grounded || movement.CurrentState != Movements::Running) StopFeedbacks();
}

void CharacterRun::StopFeedbacks() {
    if (!startFeedbacksPlaying_) return;
    startFeedbacksPlaying_ = false;
    StopStartFeedbacks();
    PlayAbilityStopFeedbacks();
}

}  // namespace framework
