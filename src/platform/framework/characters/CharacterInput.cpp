/*
 * Polls the input each frame and passes it to the sibling abilities, keeping no state of its own.
 * Movement and run go out in the early pass so that the abilities' own passes see this frame's
 * values, while the jump waits for the late pass. Each ability is looked up anew every frame, and
 * a disabled one is skipped.
 */
#include "platform/framework/characters/CharacterInput.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterJump.h"
#include "platform/framework/characters/CharacterRun.h"
#include "platform/framework/managers/InputManager.h"

namespace framework {

using engine::Input;
using engine::InputAction;
using engine::InputAxis;

namespace {

// The input manager's movement (keyboard, gamepad and on-screen controls), or the move axes
// alone in a scene without one.
engine::Vector2 Movement() {
    if (const InputManager* input = InputManager::Instance()) return input->PrimaryMovement();
    return {Input::GetAxis(InputAxis::MoveX), Input::GetAxis(InputAxis::MoveY)};
}

}  // namespace

void CharacterInput::EarlyProcessAbility() {
    const Character* character = _character.get();
    if (!AbilityPermitted || !character || character->CharacterType != Character::CharacterTypes::Player) return;
    engine::GameObject& object = character->gameObject();
    if (auto* movement = object.GetComponent<CharacterHorizontalMovement>(); movement && movement->enabled())
        movement->SetHorizontalMove(Movement().x);
    if (auto* run = object.GetComponent<CharacterRun>(); run && run->enabled()) {
        // Called on every frame the button is held. RunStart ignores the call unless the character
        // is Walking, so holding the button early starts the run once walking begins.
        if (Input::GetButton(InputAction::Run)) run->RunStart();
        else if (Input::GetButtonUp(InputAction::Run)) run->RunStop();
    }
}

void CharacterInput::LateProcessAbility() {
    const Character* character = _character.get();
    if (!AbilityPermitted || !character || character->CharacterType != Character::CharacterTypes::Player) return;
    if (auto* jump = character->gameObject().GetComponent<CharacterJump>(); jump && jump->enabled()) {
        // Set before JumpStart, which reads it to choose between a jump and a drop. The Down
        // button gives -1, past the -0.5 that a drop needs.
        jump->SetVerticalInput(Input::GetButton(InputAction::Down) ? -1.f : Movement().y);
        if (Input::GetButtonDown(InputAction::Jump)) jump->JumpStart();
    }
}

}  // namespace framework
