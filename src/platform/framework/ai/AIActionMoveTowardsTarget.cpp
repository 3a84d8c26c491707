/*
 * Turns the brain's target into horizontal input of -1, 0 or +1 on each action pass, and clears
 * that input on entering and leaving the state.
 */
#include "platform/framework/ai/AIActionMoveTowardsTarget.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"

namespace framework {

void AIActionMoveTowardsTarget::Initialization() { characterHorizontalMovement_ = GetComponent<CharacterHorizontalMovement>(); }

void AIActionMoveTowardsTarget::OnEnterState() {
    AIAction::OnEnterState();
    characterHorizontalMovement_->SetHorizontalMove(0.f);
}

void AIActionMoveTowardsTarget::OnExitState() {
    AIAction::OnExitState();
    characterHorizontalMovement_->SetHorizontalMove(0.f);
}

void AIActionMoveTowardsTarget::Move() {
    CharacterHorizontalMovement& movement = *characterHorizontalMovement_;
    const engine::GameObject* target = _brain->Target.get();
    if (!target) {
        // Unlike a plain return, this replaces the +1 or -1 sent by an earlier pass when the
        // target has gone.
        movement.SetHorizontalMove(0.f);
        return;
    }
    const float x = transform().position().x;
    const float targetX = target->transform().position().x;
    // With MinimumDistance 1 and a target at x 5, x 4.5 gives 0, x 4 still gives +1 because the
    // test is strict, and x 7 gives -1.
    if (std::abs(x - targetX) < MinimumDistance) movement.SetHorizontalMove(0.f);
    else movement.SetHorizontalMove(x < targetX ? 1.f : -1.f);
}

}  // namespace framework
