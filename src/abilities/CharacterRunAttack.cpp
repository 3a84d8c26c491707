/*
 * Keeps the collision box in step with the Running state by extending the base run's start, stop,
 * reset and exit checks. The overrides call the base first, so the box follows the state the base
 * leaves behind.
 */
#include "abilities/CharacterRunAttack.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"

namespace brontovex {

using Movements = framework::CharacterStates::MovementStates;

bool CharacterRunAttack::IsRunning() const {
    const framework::Character* character = _character.get();
    return character && character->MovementState.CurrentState == Movements::Running;
}

void CharacterRunAttack::RunStart() {
    framework::CharacterRun::RunStart();
    // A start that leaves the character in some state other than Running must not change the box.
    if (framework::PlatformerController* controller = _controller.get(); controller && IsRunning())
        controller->ResizeCollider(runAttackColliderSize);
}

void CharacterRunAttack::RunStop() {
    framework::CharacterRun::RunStop();
    if (framework::PlatformerController* controller = _controller.get()) controller->ResetColliderSize();
}

void CharacterRunAttack::ResetAbility() {
    framework::CharacterRun::ResetAbility();
    RunStop();
}

void CharacterRunAttack::HandleRunningExit() {
    framework::CharacterRun::HandleRunningExit();
    // Whatever ended the run (or another ability's resizing), a character that is airborne or not
    // running has its own box.
    framework::PlatformerController* controller = _controller.get();
    // A character still marked Running loses the run box once off the ground; with no character
    // set, IsRunning is false and the box is reset too.
    if (controller && (!controller->State.IsGrounded || !IsRunning())) controller->ResetColliderSize();
}

}  // namespace brontovex
