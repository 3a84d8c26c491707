/*
 * Walks a character without a brain by feeding a direction of 1 or -1 to its horizontal movement
 * each frame. Start binds the components and records where and how the walker began; a revival
 * brings that position and scale back.
 */
#include "platform/framework/ai/AIWalk.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/GroundProbe.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/Facing.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;

void AIWalk::Initialization() {
    _controller = GetComponent<PlatformerController>();
    _character = GetComponent<Character>();
    health_ = GetComponent<Health>();
    characterHorizontalMovement_ = GetComponent<CharacterHorizontalMovement>();
    startPosition_ = transform().position();
    direction_ = DirectionFromFacing();
    initialDirection_ = direction_;
    initialScale_ = transform().localScale();
}

void AIWalk::OnEnable() {
    // Each enabling comes through here, and a second listener would run OnRevive twice per
    // revival. The flag is set only once a Health is found, so a later enabling can still
    // register.
    if (reviveListenerAdded_) return;
    // Asks the object directly because health_ is bound only in Initialization, which Start calls.
    Health* health = GetComponent<Health>();
    if (!health) return;
    reviveListenerAdded_ = true;
    // Notifications keep their listeners for good, so the listener itself checks that the walker
    // is still enabled.
    health->OnRevive.AddListener(*this, [this] {
        if (isActiveAndEnabled()) OnRevive();
    });
}

void AIWalk::OnRevive() {
    direction_ = DirectionFromFacing();
    transform().set_localScale(initialScale_);
    transform().set_position(startPosition_);
}

engine::Vector2 AIWalk::DirectionFromFacing() const { return {IsFacingRight(transform()) ? 1.f : -1.f, 0.f}; }

bool AIWalk::CannotMove() const {
    const Character* character = _character.get();
    if (!character) return true;
    const Conditions condition = character->ConditionState.CurrentState;
    return condition == Conditions::Dead || condition == Conditions::Frozen;
}

void AIWalk::Update() {
    if (CannotMove()) return;
    if (const PlatformerController* controller = _controller.get()) {
        // Either reason gives a single flip, and the new direction is used in this same frame. The
        // probes look only at the side being walked to, so after a turn from 1 to -1 a wall still
        // reported on the right does not turn the walker back.
        if ((ChangeDirectionOnWall && GroundProbe::WallAhead(*controller, direction_.x)) ||
            (AvoidFalling && GroundProbe::HoleAhead(*controller, direction_.x, HoleDetectionRaycastLength)))
            direction_.x = -direction_.x;
    }
    characterHorizontalMovement_->SetHorizontalMove(direction_.x);
}

}  // namespace framework
