/*
 * Holds a pose between StartAbility and StopAbility, which set the flag that UpdateAnimator hands
 * to the animator.
 */
#include "abilities/CharacterForceAbility.h"
#include "platform/engine/core/GameObject.h"

#include "platform/engine/rendering/Animator.h"
#include "platform/framework/characters/PlatformerController.h"

namespace brontovex {

std::string CharacterForceAbility::HelpBoxText() { return "This component is used for starting a Preparing animation."; }

void CharacterForceAbility::UpdateAnimator() { _animator->SetBool(abilityAnimationParameter, abilityInUse); }

void CharacterForceAbility::StartAbility() {
    abilityInUse = true;
    PlayAbilityStartFeedbacks();
    if (resizeCollider) _controller->ResizeCollider(colliderSizeWhileInUse);
}

void CharacterForceAbility::StopAbility() {
    abilityInUse = false;
    StopStartFeedbacks();
    PlayAbilityStopFeedbacks();
    // resizeCollider is read again here, so it must keep its value from start to stop; cleared in
    // between, the box would keep the pose's size.
    if (resizeCollider) _controller->ResetColliderSize();
}

}  // namespace brontovex
