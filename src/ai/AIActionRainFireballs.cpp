/*
 * Switches the fireball ability on and off with the state, looking it up afresh at both ends.
 */
#include "ai/AIActionRainFireballs.h"

#include "abilities/CharacterCallFireballs.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

void AIActionRainFireballs::OnEnterState() {
    // Set before the lookup, so the flag is already true if Deref throws.
    ActionInProgress = true;
    engine::Deref(GetComponent<CharacterCallFireballs>()).OnStartAbility();
}

void AIActionRainFireballs::OnExitState() {
    ActionInProgress = false;
    engine::Deref(GetComponent<CharacterCallFireballs>()).OnStopAbility();
}

}  // namespace brontovex
