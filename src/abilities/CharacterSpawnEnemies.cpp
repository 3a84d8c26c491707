/*
 * Starts a delayed wave of enemies with each use of the ability, while the flag drives the
 * animation separately.
 */
#include "abilities/CharacterSpawnEnemies.h"

#include "platform/framework/characters/Character.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {

std::string CharacterSpawnEnemies::HelpBoxText() { return "This ability is used to spawn batches of enemies to fly across the screen."; }

void CharacterSpawnEnemies::InitializeAnimatorParameters() {
    RegisterAnimatorParameter(attackAnimationParameterName, engine::AnimatorControllerParameterType::Bool, attackAnimationParameter);
}

void CharacterSpawnEnemies::UpdateAnimator() {
    _character->animatorParameters().SetBool(_animator.get(), attackAnimationParameter, abilityInUse);
}

void CharacterSpawnEnemies::OnStartAbility() {
    abilityInUse = true;
    PlayAbilityStartFeedbacks();
    // Each start has its own routine: with a delay of 2 seconds, starts at 0 and 1 bring waves at
    // about 2 and 3, even with a stop between them.
    StartCoroutine(SpawnAfterDelay());
}

void CharacterSpawnEnemies::OnStopAbility() {
    abilityInUse = false;
    StopStartFeedbacks();
    PlayAbilityStopFeedbacks();
}

engine::Routine CharacterSpawnEnemies::SpawnAfterDelay() {
    co_await engine::WaitForSeconds{initialDelay};
    // The wave is not awaited, so this routine ends here while the wave runs on.
    StartCoroutine(enemySpawner->InstantiateLargeWaveOfEnemies());
}

}  // namespace brontovex
