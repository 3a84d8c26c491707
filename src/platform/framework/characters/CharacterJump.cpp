/*
 * Launches jumps on request and counts how many remain until landing. JumpStart spends a jump and
 * sets the upward speed; ProcessAbility then watches the controller to refill the count and leave
 * the Jumping state.
 */
#include "platform/framework/characters/CharacterJump.h"

#include <cmath>

#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;
using Movements = CharacterStates::MovementStates;

namespace {
// How far the down input must be held for down + jump to drop through a one-way platform.
constexpr float kDropThroughThreshold = -0.5f;
}  // namespace

void CharacterJump::Initialization() {
    CharacterAbility::Initialization();
    NumberOfJumpsLeft = NumberOfJumps;
}

void CharacterJump::JumpStart() {
    Character* character = _character.get();
    PlatformerController* controller = _controller.get();
    if (!AbilityPermitted || !controller || (character && character->ConditionState.CurrentState != Conditions::Normal)) return;
    // Dropping returns before the count is touched, so it costs no jump.
    if (verticalInput_ < kDropThroughThreshold && controller->State.IsGrounded && controller->State.IsOnOneWayPlatform) {
        controller->DropThroughOneWayPlatform();
        return;
    }
    if (NumberOfJumpsLeft <= 0) return;
    --NumberOfJumpsLeft;
    CanJumpStop = true;
    // From v² = 2gh: a JumpHeight of 3 with Gravity -30 gives √180, about 13.4. The absolute value
    // keeps the root valid for negative gravity.
    controller->SetVerticalForce(std::sqrt(2.f * JumpHeight * std::abs(controller->Gravity)));
    if (character) character->MovementState.ChangeState(Movements::Jumping);
    PlayAbilityStartFeedbacks();
}

void CharacterJump::ProcessAbility() {
    Character* character = _character.get();
    const PlatformerController* controller = _controller.get();
    if (!controller) return;
    // The ground flag can still be set just after take-off; requiring no upward speed keeps that
    // from refilling the jumps and ending the jump at once.
    const bool grounded = controller->State.IsGrounded && controller->Speed.y <= 0.f;
    if (grounded) NumberOfJumpsLeft = NumberOfJumps;
    // Placed after the refill, so jumps come back whatever the movement state.
    if (!character || character->MovementState.CurrentState != Movements::Jumping) return;
    if (grounded) character->MovementState.ChangeState(Movements::Idle);
    else if (controller->Speed.y < 0.f) character->MovementState.ChangeState(Movements::Falling);
}

}  // namespace framework
