#include "platform/framework/characters/CharacterInput.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterJump.h"
#include "platform/framework/characters/CharacterRun.h"

namespace framework {

using engine::Input;
using engine::InputAction;
using engine::InputAxis;

void CharacterInput::EarlyProcessAbility() {
    const Character* character = _character.get();
    if (!AbilityPermitted || !character || character->CharacterType != Character::CharacterTypes::Player) return;
    engine::GameObject& object = character->gameObject();
    if (auto* movement = object.GetComponent<CharacterHorizontalMovement>(); movement && movement->enabled())
        movement->SetHorizontalMove(Input::GetAxis(InputAxis::MoveX));
    if (auto* run = object.GetComponent<CharacterRun>(); run && run->enabled()) {
        if (Input::GetButton(InputAction::Run)) run->RunStart();
        else if (Input::GetButtonUp(InputAction::Run)) run->RunStop();
    }
}

void CharacterInput::LateProcessAbility() {
    const Character* character = _character.get();
    if (!AbilityPermitted || !character || character->CharacterType != Character::CharacterTypes::Player) return;
    if (auto* jump = character->gameObject().GetComponent<CharacterJump>(); jump && jump->enabled()) {
        jump->SetVerticalInput(Input::GetButton(InputAction::Down) ? -1.f : Input::GetAxis(InputAxis::MoveY));
        if (Input::GetButtonDown(InputAction::Jump)) jump->JumpStart();
    }
}

}  // namespace framework
