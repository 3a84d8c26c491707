/*
 * Gives the fly ability a constant leftward input on each perform step and clears it when the
 * state ends. Update only draws a debug line and has no part in the movement.
 */
#include "ai/AIActionFlyLeft.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterFly.h"

namespace brontovex {

using Conditions = framework::CharacterStates::CharacterConditions;

void AIActionFlyLeft::Initialization() {
    _character = GetComponent<framework::Character>();
    _characterFly = GetComponent<framework::CharacterFly>();
}

void AIActionFlyLeft::FlyLeft() {
    const framework::Character* character = _character.get();
    if (!character) return;
    const Conditions condition = character->ConditionState.CurrentState;
    // Returns without writing, so the input set last is left as it was.
    if (condition == Conditions::Dead || condition == Conditions::Frozen) return;
    _characterFly->SetHorizontalMove(-1.f);
}

void AIActionFlyLeft::OnExitState() {
    framework::CharacterFly& fly = *_characterFly;
    // Cleared as well, although FlyLeft sets only the horizontal input, so the next state starts
    // with neither.
    fly.SetVerticalMove(0.f);
    fly.SetHorizontalMove(0.f);
    AIAction::OnExitState();
}

void AIActionFlyLeft::Update() {
    if (!engine::DebugDraw::Enabled()) return;
    const engine::Vector3 from = transform().position();
    // An object at (5, 2) gets a line to (-15, 2); the far end has z 0 whatever the object's own
    // z.
    engine::DebugDraw::Line(from, {from.x - LineLength, from.y, 0.f}, LineColor);
}

}  // namespace brontovex
