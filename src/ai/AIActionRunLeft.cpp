/*
 * Starts a run at entry, renews it with a full left input on each pass, and ends both at exit,
 * using references that Initialization must have bound first.
 */
#include "ai/AIActionRunLeft.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterRun.h"

namespace brontovex {

using Conditions = framework::CharacterStates::CharacterConditions;
using Movements = framework::CharacterStates::MovementStates;

void AIActionRunLeft::Initialization() {
    characterRun = GetComponent<framework::CharacterRun>();
    character = GetComponent<framework::Character>();
    characterHorizontalMovement = GetComponent<framework::CharacterHorizontalMovement>();
}

void AIActionRunLeft::PerformAction() {
    const framework::Character& runner = *character;
    const Conditions condition = runner.ConditionState.CurrentState;
    // Returning here leaves the last horizontal input as it was.
    if (condition == Conditions::Dead || condition == Conditions::Frozen) return;
    // The run is requested again only when the movement state has left Running, for example after
    // another ability changed it.
    if (runner.MovementState.CurrentState != Movements::Running) characterRun->RunStart();
    characterHorizontalMovement->SetHorizontalMove(-1.f);
}

void AIActionRunLeft::OnEnterState() {
    AIAction::OnEnterState();
    characterRun->RunStart();
}

void AIActionRunLeft::OnExitState() {
    AIAction::OnExitState();
    characterRun->RunStop();
    // Replaces the -1 given by the last pass.
    characterHorizontalMovement->SetHorizontalMove(0.f);
}

}  // namespace brontovex
