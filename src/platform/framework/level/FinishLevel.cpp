/*
 * Raises LevelComplete once for a living player character, using finished_ as a latch that this
 * code sets and does not clear.
 */
#include "platform/framework/level/FinishLevel.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/health/Health.h"

namespace framework {

void FinishLevel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_) return;
    Character* character = other.GetComponent<Character>();
    if (!character || character->CharacterType != Character::CharacterTypes::Player) return;
    if (const Health* health = character->GetComponent<Health>(); health && health->IsDead()) return;
    // Set before the event goes out, so an entry that happens while listeners run is already
    // refused. A dead player returns earlier and leaves the finish open.
    finished_ = true;
    GameEvent::Trigger(GameEventTypes::LevelComplete, character);
}

}  // namespace framework
