#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class Character;

// A health took a hit: whose it was (the character may be empty), what caused it, and the health
// before and after (equal when the hit was absorbed).
struct DamageTakenEvent {
    static constexpr std::string_view EventTypeName = "DamageTakenEvent";

    engine::Ref<Character> AffectedCharacter;
    engine::Ref<engine::GameObject> Instigator;
    float CurrentHealth = 0.f;
    float DamageCaused = 0.f;
    float PreviousHealth = 0.f;

    nlohmann::json Describe() const;
    static void Trigger(Character* affectedCharacter, engine::GameObject* instigator, float currentHealth, float damageCaused,
                        float previousHealth);
};

}  // namespace framework
