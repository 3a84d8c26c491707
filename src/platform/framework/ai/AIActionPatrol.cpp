#include "platform/framework/ai/AIActionPatrol.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/GroundProbe.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/Facing.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;

void AIActionPatrol::Initialization() {
    _character = GetComponent<Character>();
    _controller = GetComponent<PlatformerController>();
    _characterHorizontalMovement = GetComponent<CharacterHorizontalMovement>();
    _direction = IsFacingRight(transform()) ? 1.f : -1.f;
}

void AIActionPatrol::PerformAction() {
    const Character& character = *_character;
    const Conditions condition = character.ConditionState.CurrentState;
    if (condition == Conditions::Dead || condition == Conditions::Frozen) return;
    const PlatformerController& controller = *_controller;
    if (GroundProbe::WallAhead(controller, _direction) ||
        (AvoidFalling && GroundProbe::HoleAhead(controller, _direction, HoleDetectionRaycastLength)))
        _direction = -_direction;
    _characterHorizontalMovement->SetHorizontalMove(_direction);
}

void AIActionPatrol::OnExitState() {
    AIAction::OnExitState();
    if (CharacterHorizontalMovement* movement = _characterHorizontalMovement.get()) movement->SetHorizontalMove(0.f);
}

}  // namespace framework
