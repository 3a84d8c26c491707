/*
 * Takes a TouchButton through its idle, pressed and disabled states and checks the sprite's colour
 * and the number of calls made. The button's binding takes a life from the GameManager, so lives
 * lost stand for presses counted. MakeButton returns the button inactive, and a test sets its
 * fields first and then activates it.
 */
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/ui/TouchButton.h"

namespace framework {
namespace {

using States = TouchButton::ButtonStates;

class TouchButtonTest : public ::testing::Test {
protected:
    TouchButtonTest() {
        brontovex::RegisterAllTypes(engine.registry());
        // Five lives leave room for the few presses a test makes; Presses subtracts from the same
        // 5, so the two must change together.
        game.MaximumLives = game.CurrentLives = 5;
    }

    // An inactive button with a sprite, whose press takes a life, so presses can be counted.
    TouchButton& MakeButton() {
        engine::GameObject& object = engine.CreateObject("Button");
        object.SetActive(false);
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        TouchButton& button = object.AddComponent<TouchButton>();
        // The call names its component and method as text, like a binding in scene data, and the
        // constructor has registered the types.
        button.ButtonPressed.calls.push_back({game.gameObject(), "GameManager", "LoseLife", nlohmann::json::array()});
        return button;
    }
    int Presses() const { return 5 - game.CurrentLives; }

    engine::Engine engine;
    GameManager& game = engine.CreateObject("Game").AddComponent<GameManager>();
    // Belongs to the button made last, so a test that makes two would lose sight of the first
    // one's sprite.
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(TouchButtonTest, APressGoesFromIdleToPressedAndBackAndCallsOnceWhenItBegins) {
    TouchButton& button = MakeButton();
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.CurrentState(), States::Idle);
    EXPECT_EQ(sprite->color, button.IdleColor);

    button.OnPointerDown();
    // A second pointer-down without a release must not call again, hence one press below.
    button.OnPointerDown();
    EXPECT_EQ(button.CurrentState(), States::Pressed);
    EXPECT_EQ(sprite->color, button.PressedColor);
    EXPECT_EQ(Presses(), 1);

    button.OnPointerUp();
    EXPECT_EQ(button.CurrentState(), States::Idle);
    // Press makes the bound call without pointer events and brings the count to 2.
    button.Press();
    EXPECT_EQ(Presses(), 2);
}

TEST_F(TouchButtonTest, ADisabledButtonIgnoresPressesAndShowsItsDisabledLookUntilEnabled) {
    TouchButton& button = MakeButton();
    // Set before activation, so the button wakes up disabled instead of being switched later.
    button.Interactable = false;
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.CurrentState(), States::Disabled);
    EXPECT_EQ(sprite->color, button.DisabledColor);
    button.Press();
    EXPECT_EQ(Presses(), 0);

    button.EnableButton();
    EXPECT_EQ(button.CurrentState(), States::Idle);
    button.Press();
    button.DisableButton();
    button.Press();
    // Of the three presses in this test, only the one between EnableButton and DisableButton
    // counts.
    EXPECT_EQ(Presses(), 1);
    EXPECT_EQ(sprite->color, button.DisabledColor);
}

TEST_F(TouchButtonTest, EnablingAgainForgetsAPressThatWasCutShort) {
    TouchButton& button = MakeButton();
    button.gameObject().SetActive(true);
    button.OnPointerDown();
    // The object is switched off while pressed, so no pointer-up arrives; without a reset on
    // enabling, the button would stay pressed.
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.CurrentState(), States::Idle);

    button.DisableButton();
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    // Unlike a press, being disabled is a lasting setting, and it survives switching the object
    // off and on.
    EXPECT_EQ(button.CurrentState(), States::Disabled);
}

}  // namespace
}  // namespace framework
