#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/scene/EnumNames.h"

namespace framework {

// A player-controlled or AI character: its kind, its state machines and abilities.
class Character : public engine::Behaviour {
public:
    enum class CharacterTypes { Player = 0, AI = 1 };

    CharacterTypes CharacterType = CharacterTypes::AI;

    static void Reflect(auto& t) { t.Field("CharacterType", &Character::CharacterType); }
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::Character::CharacterTypes> {
    static constexpr std::pair<framework::Character::CharacterTypes, std::string_view> entries[] = {
        {framework::Character::CharacterTypes::Player, "Player"}, {framework::Character::CharacterTypes::AI, "AI"}};
};
