/*
 * Switches a referenced object off at start and on when a player-type Character enters; no latch
 * is kept, so each later entry repeats the activation.
 */
#include "setpieces/ActivateTRex.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"

namespace brontovex {

void ActivateTRex::Start() { trexGameobject->SetActive(false); }

void ActivateTRex::OnTriggerEnter2D(engine::Collider2D& other) {
    const framework::Character* character = other.gameObject().GetComponent<framework::Character>();
    if (character && character->CharacterType == framework::Character::CharacterTypes::Player) trexGameobject->SetActive(true);
}

}  // namespace brontovex
