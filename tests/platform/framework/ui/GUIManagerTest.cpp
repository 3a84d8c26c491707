/*
 * Checks that the GUIManager shows the pause screen for the right kind of pause and switches the
 * mobile controls on and off at their recorded alphas. The fixture builds the interface from plain
 * objects, wires them to the manager while its holder is inactive and then activates it; the tests
 * drive it through GameManager or directly, with no tick in between.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/ui/GUIManager.h"

namespace framework {
namespace {

class GUIManagerTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs. The alphas and references are set
    // before the holder is activated, so the manager finds them in place when it wakes and can
    // record 0.5 and 0.7.
    GUIManagerTest() {
        pauseScreen.SetActive(false);
        joystick.alpha = 0.5f;
        buttons.alpha = 0.7f;
        holder.SetActive(false);
        GUIManager& gui = holder.AddComponent<GUIManager>();
        gui.PauseScreen = &pauseScreen;
        gui.Joystick = &joystick;
        gui.Arrows = &arrows;
        gui.Buttons = &buttons;
        holder.SetActive(true);
        this->gui = &gui;
    }

    // Must stay the first member: the initializers below create their objects in this engine, and
    // members are initialized in order of declaration.
    engine::Engine engine;
    GameManager& game = engine.CreateObject("Game").AddComponent<GameManager>();
    engine::GameObject& pauseScreen = engine.CreateObject("PauseScreen");
    engine::CanvasGroup& joystick = engine.CreateObject("Joystick").AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup& arrows = engine.CreateObject("Arrows").AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup& buttons = engine.CreateObject("Buttons").AddComponent<engine::CanvasGroup>();
    engine::GameObject& holder = engine.CreateObject("GUI");
    GUIManager* gui = nullptr;
};

TEST_F(GUIManagerTest, ThePauseScreenShowsOnlyForAPauseWithTheMenu) {
    // This pause must be undone before the next, so that the second one starts from a running
    // game.
    game.Pause(PauseMethods::NoPauseMenu);
    EXPECT_FALSE(pauseScreen.activeSelf());
    game.UnPause();
    game.Pause(PauseMethods::PauseMenu);
    EXPECT_TRUE(pauseScreen.activeSelf());
    game.UnPause();
    EXPECT_FALSE(pauseScreen.activeSelf());
}

TEST_F(GUIManagerTest, MobileControlsShowAtTheAlphasRecordedWhenTheManagerWasCreated) {
    EXPECT_FLOAT_EQ(gui->InitialJoystickAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(gui->InitialButtonsAlpha(), 0.7f);
    gui->SetMobileControlsActive(true, InputManager::MovementControls::Arrows);
    EXPECT_FALSE(joystick.gameObject().activeSelf());
    EXPECT_TRUE(arrows.gameObject().activeSelf());
    // The arrows were given no alpha of their own; they take the joystick's recorded 0.5, as the
    // control used for movement in its place.
    EXPECT_FLOAT_EQ(arrows.alpha, 0.5f);
    EXPECT_FLOAT_EQ(buttons.alpha, 0.7f);
    gui->SetMobileControlsActive(false, InputManager::MovementControls::Arrows);
    EXPECT_FALSE(arrows.gameObject().activeSelf());
    EXPECT_FALSE(buttons.gameObject().activeSelf());
    // Hiding also sets the alpha to 0, which is why the manager needs the recorded values to show
    // the controls again.
    EXPECT_FLOAT_EQ(buttons.alpha, 0.f);
}

}  // namespace
}  // namespace framework
