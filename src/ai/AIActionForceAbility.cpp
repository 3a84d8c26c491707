/*
 * Ties an ability to a state: entry starts it and exit stops it, with a fresh lookup each time.
 */
#include "ai/AIActionForceAbility.h"

#include "abilities/CharacterForceAbility.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

CharacterForceAbility& AIActionForceAbility::ChosenAbility() const {
    // A reference set on this action wins; otherwise the object itself must carry the ability.
    if (CharacterForceAbility* chosen = ability.get()) return *chosen;
    return engine::Deref(GetComponent<CharacterForceAbility>());
}

void AIActionForceAbility::OnEnterState() {
    AIAction::OnEnterState();
    ChosenAbility().StartAbility();
}

void AIActionForceAbility::OnExitState() {
    AIAction::OnExitState();
    ChosenAbility().StopAbility();
}

}  // namespace brontovex
