/*
 * Declares the event that announces moments such as a pause, a respawn or the end of a level,
 * along with the text names of its kinds. All kinds share one bus channel, so a listener receives
 * each of them and picks by EventType.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/EnumNames.h"

namespace framework {

class Character;

// A new kind also needs its entry in the EnumNames table below, which is kept by hand.
enum class GameEventTypes {
    LevelStart = 0,
    LevelComplete = 1,
    LevelEnd = 2,
    Pause = 3,
    UnPause = 4,
    PlayerDeath = 5,
    Respawn = 6,
    StarPicked = 7,
    GameOver = 8,
    CharacterSwitch = 9,
    CharacterSwap = 10,
    AfterDeathConfirm = 11,
};

// The framework's game event: what happened, and the character concerned (may be empty).
struct GameEvent {
    // Together with Describe this satisfies the BusEvent concept; without either,
    // EventBus::Trigger would not compile for this type.
    static constexpr std::string_view EventTypeName = "GameEvent";

    GameEventTypes EventType = GameEventTypes::LevelStart;
    // Empty when Trigger is called without a character, so listeners must check it before use.
    engine::Ref<Character> OriginCharacter;

    nlohmann::json Describe() const;
    static void Trigger(GameEventTypes type, Character* character = nullptr);
};

}  // namespace framework

// A specialisation must be declared before the first use that would instantiate it, so it stays in
// the header with the enum.
template <>
struct engine::EnumNames<framework::GameEventTypes> {
    using T = framework::GameEventTypes;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::LevelStart, "LevelStart"},
                                                                 {T::LevelComplete, "LevelComplete"},
                                                                 {T::LevelEnd, "LevelEnd"},
                                                                 {T::Pause, "Pause"},
                                                                 {T::UnPause, "UnPause"},
                                                                 {T::PlayerDeath, "PlayerDeath"},
                                                                 {T::Respawn, "Respawn"},
                                                                 {T::StarPicked, "StarPicked"},
                                                                 {T::GameOver, "GameOver"},
                                                                 {T::CharacterSwitch, "CharacterSwitch"},
                                                                 {T::CharacterSwap, "CharacterSwap"},
                                                                 {T::AfterDeathConfirm, "AfterDeathConfirm"}};
};
