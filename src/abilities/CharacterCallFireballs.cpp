/*
 * Counts down a delay while the ability is in use, then keeps the fireball spawner switched on
 * until the ability is stopped.
 */
#include "abilities/CharacterCallFireballs.h"

#include "platform/engine/core/Time.h"
#include "platform/framework/characters/Character.h"
#include "spawners/FireballSpawner.h"

namespace brontovex {

std::string CharacterCallFireballs::HelpBoxText() {
    return "This ability is in charge of bringing down the fireballs as the TRex is stomping.";
}

void CharacterCallFireballs::InitializeAnimatorParameters() {
    RegisterAnimatorParameter(attackAnimationParameterName, engine::AnimatorControllerParameterType::Bool, attackAnimationParameter);
}

void CharacterCallFireballs::ProcessAbility() {
    framework::CharacterAbility::ProcessAbility();
    // AbilityInUse(false) halts the countdown through this flag but leaves the spawner as it is;
    // OnStopAbility also switches it off.
    if (!abilityInUse) return;
    initialDelayElapsed -= engine::Time::deltaTime();
    // The test is strict, yet a delay of 0 still rains in the first frame: 0 - 1/60 is already
    // below 0.
    if (initialDelayElapsed < 0.f) fireballSpawner->SetSpawnerStatus(true);
}

void CharacterCallFireballs::UpdateAnimator() {
    _character->animatorParameters().SetBool(_animator.get(), attackAnimationParameter, abilityInUse);
}

void CharacterCallFireballs::OnStartAbility() {
    abilityInUse = true;
    initialDelayElapsed = initialDelay;
}

void CharacterCallFireballs::OnStopAbility() {
    abilityInUse = false;
    fireballSpawner->SetSpawnerStatus(false);
    initialDelayElapsed = initialDelay;
}

}  // namespace brontovex
