/*
 * Raises game events and describes them for the bus's tap.
 */
#include "platform/framework/events/GameEvent.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/EventBus.h"

namespace framework {

// The character key is present even without a character: a PlayerDeath raised with none gives
// {"type":"PlayerDeath","character":null}.
nlohmann::json GameEvent::Describe() const {
    const Character* character = OriginCharacter.get();
    return {{"type", std::string(engine::EnumName(EventType))},
            {"character", character ? nlohmann::json(character->gameObject().Path()) : nlohmann::json(nullptr)}};
}

void GameEvent::Trigger(GameEventTypes type, Character* character) {
    GameEvent event;
    event.EventType = type;
    event.OriginCharacter = character;
    EventBus::Trigger(event);
}

}  // namespace framework
