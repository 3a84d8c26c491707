/*
 * Tests the way from input to a hero's horizontal movement, both from the keyboard axis and from
 * on-screen controls. Each hero is assembled while inactive, then activated and ticked, and the
 * movement ability is read afterwards. Input is static and outlives the engine, so the tests reset
 * it before use and at the end. The on-screen path runs from a button's call list to the
 * InputManager, whose movement joins the axis.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterInput.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/managers/InputManager.h"
#include "platform/framework/ui/TouchButton.h"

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
        // A new engine for each case keeps one hero's state out of the next.
        engine::Engine engine;
        engine::GameObject& hero = engine.CreateObject("Hero");
        // Inactive while being built, so the character type and the permission are in place when
        // the components start.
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

// The on-screen controls reach the hero through the input manager: an arrow held down (a button
// setting the horizontal movement while pressed) adds to the keyboard's axis, and letting go or
// hiding the arrows mid-press stops the hero.
TEST(CharacterInputTest, TheOnScreenArrowsMoveTheHeroThroughTheInputManager) {
    engine::Engine engine;
    // The button calls below give their component and method as text, so the framework's types
    // have to be registered.
    RegisterFrameworkTypes(engine.registry());
    engine::GameObject& inputObject = engine.CreateObject("Input");
    InputManager& input = inputObject.AddComponent<InputManager>();
    engine::GameObject& arrow = engine.CreateObject("LeftArrow");
    TouchButton& left = arrow.AddComponent<TouchButton>();
    left.ButtonPressed.calls.push_back({inputObject, "InputManager", "SetHorizontalMovement", nlohmann::json::array({-1.0})});
    // The release call puts the movement back to 0. Hiding or disabling the arrow must have the
    // same effect, or the hero would keep walking with no finger on the button.
    left.ButtonReleased.calls.push_back({inputObject, "InputManager", "SetHorizontalMovement", nlohmann::json::array({0.0})});
    engine::GameObject& hero = engine.CreateObject("Hero");
    hero.SetActive(false);
    hero.AddComponent<Character>().CharacterType = Character::CharacterTypes::Player;
    hero.AddComponent<PlatformerController>();
    auto& movement = hero.AddComponent<CharacterHorizontalMovement>();
    hero.AddComponent<CharacterInput>();
    hero.SetActive(true);
    Input::Reset();
    // Plays one frame: the axis is set before the tick that reads it, and the input frame is
    // closed after. The movement returned is the one that tick produced.
    const auto frame = [&](float keyboard) {
        Input::SetAxis(InputAxis::MoveX, keyboard);
        engine.Tick(1.f / 60.f);
        Input::EndFrame();
        return movement.horizontalMovement();
    };
    left.OnPointerDown();
    // The arrow alone gives -1. In the next frame, still held, it meets a keyboard value of 0.5,
    // and -1 + 0.5 leaves -0.5.
    EXPECT_EQ(frame(0.f), -1.f);
    EXPECT_EQ(frame(0.5f), -0.5f) << "the arrow and the keyboard add up";
    left.OnPointerUp();
    EXPECT_EQ(frame(0.f), 0.f);
    left.OnPointerDown();
    EXPECT_EQ(frame(0.f), -1.f);
    arrow.SetActive(false);
    EXPECT_EQ(frame(0.f), 0.f) << "hidden mid-press, the arrow lets go";
    // Showing the arrow again does not bring the old press back, so the button is pressed anew
    // before it is disabled.
    arrow.SetActive(true);
    left.OnPointerDown();
    left.DisableButton();
    EXPECT_EQ(frame(0.f), 0.f) << "disabled mid-press, likewise";
    // Sets the movement directly, without a button; the keyboard is at 0, so the hero gets exactly
    // 0.75.
    input.SetOnScreenMovement({0.75f, 0.f});
    EXPECT_EQ(frame(0.f), 0.75f) << "the joystick's movement";
    Input::Reset();
}

}  // namespace
}  // namespace framework
