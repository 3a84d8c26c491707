#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterInput.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {
namespace {

using engine::Input;
using engine::InputAxis;

// Only a player character with the ability permitted takes the move axis; an AI's abilities are
// its brain's.
TEST(CharacterInputTest, OnlyAPermittedPlayerCharacterTakesTheInput) {
    const struct {
        Character::CharacterTypes type;
        bool permitted;
        float expected;
    } cases[] = {
        {Character::CharacterTypes::Player, true, -0.5f},
        {Character::CharacterTypes::AI, true, 0.f},
        {Character::CharacterTypes::Player, false, 0.f},
    };
    for (const auto& c : cases) {
        engine::Engine engine;
        engine::GameObject& hero = engine.CreateObject("Hero");
        hero.SetActive(false);
        hero.AddComponent<Character>().CharacterType = c.type;
        hero.AddComponent<PlatformerController>();
        auto& movement = hero.AddComponent<CharacterHorizontalMovement>();
        hero.AddComponent<CharacterInput>().AbilityPermitted = c.permitted;
        hero.SetActive(true);
        Input::Reset();
        Input::SetAxis(InputAxis::MoveX, -0.5f);
        engine.Tick(1.f / 60.f);
        Input::Reset();
        EXPECT_EQ(movement.horizontalMovement(), c.expected) << "type " << static_cast<int>(c.type) << ", permitted " << c.permitted;
    }
}

}  // namespace
}  // namespace framework
