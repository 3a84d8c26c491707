/*
 * Steers a run by the brain's target. Initialization binds the run ability, entry starts the run,
 * and each Move then decides afresh whether to keep running or stand still. Exit ends the run
 * whatever Move last decided.
 */
#include "ai/AIActionRunTowardsTarget.h"

#include "ai/PlayerAsTarget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterRun.h"

namespace brontovex {

void AIActionRunTowardsTarget::Initialization() {
    AIActionMoveTowardsTarget::Initialization();
    characterRun = GetComponent<framework::CharacterRun>();
}

void AIActionRunTowardsTarget::OnEnterState() {
    AIActionMoveTowardsTarget::OnEnterState();
    characterRun->RunStart();
}

void AIActionRunTowardsTarget::OnExitState() {
    AIActionMoveTowardsTarget::OnExitState();
    characterRun->RunStop();
}

void AIActionRunTowardsTarget::Move() {
    framework::AIBrain& brain = *_brain;
    // The bool member hides the free function of the same name, so the call needs the namespace.
    if (!brain.Target && ForcePlayerAsTarget) brontovex::ForcePlayerAsTarget(brain);
    framework::CharacterHorizontalMovement& movement = *characterHorizontalMovement_;
    const engine::GameObject* target = brain.Target.get();
    if (!target) {
        engine::Log::Error(name() + " contains an AIActionRunTowardsTarget but currently doesn't have a target set! Investigate");
        movement.SetHorizontalMove(0.f);
        // OnEnterState starts the run without looking at the target, so standing still needs
        // RunStop as well as input 0.
        characterRun->RunStop();
        return;
    }
    const engine::Vector3 position = transform().position();
    const engine::Vector3 goal = target->transform().position();
    if (engine::Vector3::Distance(position, goal) < MinimumDistance) {
        movement.SetHorizontalMove(0.f);
        characterRun->RunStop();
        return;
    }
    // With MinimumDistance 1, a target 5 straight above is too far to stop for, and its equal x
    // gives -1.
    movement.SetHorizontalMove(position.x < goal.x ? 1.f : -1.f);
    characterRun->RunStart();
}

}  // namespace brontovex
