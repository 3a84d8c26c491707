/*
 * Steers a flying character by sending full input on each axis towards the brain's target, and
 * zeroes both inputs when the state ends.
 */
#include "platform/framework/ai/AIActionFlyTowardsTarget.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/CharacterFly.h"

namespace framework {

void AIActionFlyTowardsTarget::Initialization() { _characterFly = GetComponent<CharacterFly>(); }

void AIActionFlyTowardsTarget::OnExitState() {
    AIAction::OnExitState();
    CharacterFly& fly = *_characterFly;
    fly.SetHorizontalMove(0.f);
    fly.SetVerticalMove(0.f);
}

void AIActionFlyTowardsTarget::Fly() {
    const engine::GameObject* target = _brain->Target.get();
    if (!target) return;
    CharacterFly& fly = *_characterFly;
    const engine::Vector3 position = transform().position();
    const engine::Vector3 goal = target->transform().position();
    // With x 2, a goal at 5 and MinimumDistance 1 the input is +1; at x 4.5 the gap of 0.5 turns
    // it to 0 below. The axes are judged separately, so one can stop while the other still flies.
    fly.SetHorizontalMove(position.x < goal.x ? 1.f : -1.f);
    fly.SetVerticalMove(position.y < goal.y ? 1.f : -1.f);
    if (std::abs(position.x - goal.x) < MinimumDistance) fly.SetHorizontalMove(0.f);
    if (std::abs(position.y - goal.y) < MinimumDistance) fly.SetVerticalMove(0.f);
}

}  // namespace framework
