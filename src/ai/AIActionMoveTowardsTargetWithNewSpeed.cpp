/*
 * Turns the target's side along x into a signed input on each Move, looking up the player first if
 * needed.
 */
#include "ai/AIActionMoveTowardsTargetWithNewSpeed.h"

#include <cmath>

#include "ai/PlayerAsTarget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"

namespace brontovex {

void AIActionMoveTowardsTargetWithNewSpeed::Move() {
    framework::AIBrain& brain = *_brain;
    if (!brain.Target) ForcePlayerAsTarget(brain);
    framework::CharacterHorizontalMovement& movement = *characterHorizontalMovement_;
    const engine::GameObject* target = brain.Target.get();
    if (!target) {
        movement.SetHorizontalMove(0.f);
        return;
    }
    const float x = transform().position().x;
    const float targetX = target->transform().position().x;
    // The comparison is strict: at x 2, target 5 and MinimumDistance 1 the gap is 3, so the input
    // is +newSpeed; a gap of exactly 1 still moves.
    if (std::abs(x - targetX) < MinimumDistance) movement.SetHorizontalMove(0.f);
    else movement.SetHorizontalMove(x < targetX ? newSpeed : -newSpeed);
}

}  // namespace brontovex
