/*
 * Keeps a walking direction of +1 or -1, flips it when the ground probes report a wall or a hole
 * ahead, and sends it as horizontal input on each action pass.
 */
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
    characterHorizontalMovement_ = GetComponent<CharacterHorizontalMovement>();
    // Facing is read only here; from then on the direction changes only through the flip in
    // PerformAction.
    direction_ = IsFacingRight(transform()) ? 1.f : -1.f;
}

void AIActionPatrol::PerformAction() {
    const Character& character = *_character;
    const Conditions condition = character.ConditionState.CurrentState;
    // Returns before any input is sent, so the direction is kept for the next pass.
    if (condition == Conditions::Dead || condition == Conditions::Frozen) return;
    const PlatformerController& controller = *_controller;
    // A wall and a hole together still cause a single flip, and the new direction is not probed
    // until the next pass.
    if (GroundProbe::WallAhead(controller, direction_) ||
        (AvoidFalling && GroundProbe::HoleAhead(controller, direction_, HoleDetectionRaycastLength)))
        direction_ = -direction_;
    characterHorizontalMovement_->SetHorizontalMove(direction_);
}

void AIActionPatrol::OnExitState() {
    AIAction::OnExitState();
    // Leaving the state tolerates a missing movement ability.
    if (CharacterHorizontalMovement* movement = characterHorizontalMovement_.get()) movement->SetHorizontalMove(0.f);
}

}  // namespace framework
