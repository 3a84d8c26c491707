/*
 * Starts and stops the enemy-spawning ability with the state, looking it up again at each end.
 */
#include "ai/AIActionSpawnEnemies.h"

#include "abilities/CharacterSpawnEnemies.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

void AIActionSpawnEnemies::OnEnterState() {
    AIAction::OnEnterState();
    engine::Deref(GetComponent<CharacterSpawnEnemies>()).OnStartAbility();
}

void AIActionSpawnEnemies::OnExitState() {
    // Cleared before the lookup, so it is false even if Deref throws.
    ActionInProgress = false;
    engine::Deref(GetComponent<CharacterSpawnEnemies>()).OnStopAbility();
}

}  // namespace brontovex
