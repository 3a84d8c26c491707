/*
 * Freezes the player for a set time by way of a coroutine that the trigger area starts once. While
 * the wait lasts, frozen_ holds the character, and both the end of the coroutine and OnDisable
 * release it through that reference, so whichever comes first does the unfreezing.
 */
#include "setpieces/DisableControls.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"
#include "spawners/LevelNumbers.h"

namespace brontovex {

void DisableControls::Awake() {
    CheckLevelNumbers(*this, {{"amountOfTimeToDisableControls", amountOfTimeToDisableControls, 0.0, kMaxLevelSeconds}});
}

void DisableControls::OnValidate() { Awake(); }

void DisableControls::OnDisable() {
    framework::Character* character = frozen_.get();
    // Empty when no freeze is under way or the character is gone, so there is nothing to release.
    if (!character) return;
    frozen_.reset();
    StopAllCoroutines();
    character->UnFreeze();
}

void DisableControls::OnTriggerEnter2D(engine::Collider2D& other) {
    framework::Character* character = other.gameObject().GetComponent<framework::Character>();
    if (!character || character->CharacterType != framework::Character::CharacterTypes::Player || hasBeenTriggered) return;
    hasBeenTriggered = true;
    StartCoroutine(FreezePlayer(*character));
}

engine::Routine DisableControls::FreezePlayer(framework::Character& character) {
    frozen_ = &character;
    character.Freeze();
    co_await engine::WaitForSeconds{amountOfTimeToDisableControls};
    // Read again through the reference, because the object behind the parameter may have been
    // removed during the wait.
    if (framework::Character* stillThere = frozen_.get()) stillThere->UnFreeze();
    frozen_.reset();
}

}  // namespace brontovex
