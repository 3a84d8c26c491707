/*
 * Checks how the GUI manager reacts to game events and direct calls: which screens and controls
 * show, whether the game pauses, which object is selected and whether navigation is on. The
 * fixture's constructor writes a whole level as JSON from small string builders, loads it and
 * ticks once, so a test starts with a running scene. Tests then trigger an event or call the
 * manager, and look objects up by id in the active scene. A derived fixture builds the same level
 * without a sound manager.
 */
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "../progress/ScreenObjects.h"
#include "flow/BrontovexGUIManager.h"
#include "flow/BrontovexInputManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "platform/framework/sound/SoundManager.h"

namespace brontovex {
namespace {

using testing_support::ButtonObject;
using testing_support::Call;
using Modes = BrontovexMovementControls;

// BrontovexLevel1 (three stars, the second collected) with every screen of the GUI manager
// hidden, the three movement controls and the action buttons, and a sound manager.
class BrontovexGUIManagerTest : public AdsFixture {
protected:
    // Screens start inactive, so a test that finds one active knows the manager opened it. An
    // empty children string gives an empty array, as the pretext screen uses.
    static std::string Screen(const std::string& id, const std::string& children) {
        return R"({ "id": ")" + id + R"(", "name": ")" + id +
               R"(", "active": false, "components": [ { "type": "UIImage", "fields": { "color": [0, 0, 0, 0.6] } } ],
            "children": [ )" +
               children + " ] }";
    }
    // The alpha set here is the one the control has when the scene starts, which the manager later
    // uses as the value to return to.
    static std::string Control(const std::string& id, float alpha) {
        return R"({ "id": ")" + id + R"(", "name": ")" + id + R"(", "components": [ { "type": "CanvasGroup", "fields": { "alpha": )" +
               std::to_string(alpha) + " } } ] }";
    }
    static std::string Star(int i) {
        return R"({ "id": "star)" + std::to_string(i) + R"(", "name": "Star", "components": [ { "type": "UIImage" } ] })";
    }
    // Both anchors sit at one point, so the offsets alone give the size: 100 wide and 8 high, from
    // top to top + 8. When bound, moving the slider calls the sound manager's setter, chosen by
    // whether the id is "music". When not bound, the event list stays empty, because the scene
    // then has no "sound" object to refer to. No start value is written, so the slider begins at
    // its default.
    static std::string Slider(const std::string& id, int top, bool bound) {
        return R"({ "id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "offsetMin": [-50, )" +
               std::to_string(top) + R"(], "offsetMax": [50, )" + std::to_string(top + 8) + R"(] } },
            { "type": "Slider", "fields": { "OnValueChanged": [ )" +
               (bound ? Call("sound", "SoundManager", id == "music" ? "SetMusicVolume" : "SetSFXVolume") : std::string()) + " ] } } ] }";
    }

    // The flag has to control both the slider bindings and the sound object, since a binding
    // refers to that object by id.
    BrontovexGUIManagerTest(bool withSound = true) {
        const std::string screens =
            Screen("complete", Star(0) + ", " + Star(1) + ", " + Star(2) + ", " + ButtonObject("next", "NEXT", 150)) + ", " +
            Screen("retry", ButtonObject("retryLevel", "RETRY", 120) + ", " + ButtonObject("quit", "QUIT", 144)) + ", " +
            Screen("options",
                   Slider("music", 100, withSound) + ", " + Slider("sfx", 120, withSound) + ", " + ButtonObject("back", "BACK", 140)) +
            ", " + Screen("confirm", ButtonObject("yes", "YES", 120)) + ", " + Screen("pretext", "") + ", " + Control("joystick", 0.6f) +
            ", " + Control("arrows", 1.f) + ", " + Control("brontoJoystick", 1.f) + ", " + Control("buttons", 0.8f) + ", " +
            R"({ "id": "inventory", "name": "Inventory" }, { "id": "counter", "name": "Counter", "components": [ { "type": "UIText" } ] })";
        // Only the level complete screen is given a focus object here. The retry, options and
        // confirmation screens have none, so their tests expect the first control inside the
        // screen to be selected.
        const std::string gui = R"({ "id": "gui", "name": "GUI", "components": [ { "type": "BrontovexGUIManager", "fields": {
            "Joystick": { "ref": "joystick", "component": "CanvasGroup" }, "Arrows": { "ref": "arrows", "component": "CanvasGroup" },
            "Buttons": { "ref": "buttons", "component": "CanvasGroup" }, "BrontovexJoystick": { "ref": "brontoJoystick", "component": "CanvasGroup" },
            "StarDisplayText": { "ref": "counter", "component": "UIText" },
            "LevelCompleteSplash": { "ref": "complete" }, "LevelCompleteSplashFocus": { "ref": "next" }, "RetrySplash": { "ref": "retry" },
            "OptionsSplash": { "ref": "options" }, "ConfirmationSplash": { "ref": "confirm" }, "AdPretextSplash": { "ref": "pretext" },
            "Inventories": { "ref": "inventory" },
            "Stars": [ { "ref": "star0", "component": "UIImage" }, { "ref": "star1", "component": "UIImage" }, { "ref": "star2", "component": "UIImage" } ],
            "StarOnColor": [1, 0.9, 0.2, 1], "StarOffColor": [0.3, 0.3, 0.3, 1],
            "MusicVolume": { "ref": "music", "component": "Slider" }, "SfxVolume": { "ref": "sfx", "component": "Slider" } } } ] })";
        // The two volumes differ, so sliders wired to the wrong setting would show up in the
        // expectations.
        const std::string sound = R"({ "id": "sound", "name": "Sound", "components": [ { "type": "SoundManager", "fields": {
            "Settings": { "MusicOn": true, "MusicVolume": 0.25, "SfxOn": true, "SfxVolume": 0.75 } } } ] })";
        // Navigation starts off, so a test that finds it on knows the manager switched it on.
        AddScene("BrontovexLevel1", testing_support::CanvasWith(screens, R"({ "sendNavigationEvents": false })") + ", " + gui +
                                        (withSound ? ", " + sound : std::string()));
        Load("BrontovexLevel1");
        // Lets the loaded components run once. The first test reads the star counter with no tick
        // of its own.
        Tick(1);
    }

    // Searches the scene that is active at the time of the call, so after another Load the same id
    // gives the new scene's object.
    engine::GameObject& Object(const std::string& id) { return engine::Deref(engine.scenes().activeScene().FindById(id)); }
    BrontovexGUIManager& Gui() { return engine::Deref(Object("gui").GetComponent<BrontovexGUIManager>()); }
    engine::EventSystem& Events() { return engine::Deref(engine::EventSystem::Current()); }
    // Gives a readable "(none)" when nothing is selected, so a failed comparison still prints
    // something useful. The objects built here carry their id as their name.
    std::string Selected() {
        const engine::GameObject* s = Events().currentSelectedGameObject();
        return s ? s->name() : "(none)";
    }
    // Reads the current value of a slider in the scene. It shares its name with the three-argument
    // builder above, and the arguments decide which one is meant.
    float Slider(const std::string& id) { return Object(id).GetComponent<framework::Slider>()->value; }
};

TEST_F(BrontovexGUIManagerTest, TheStarCounterShowsTheCurrentStarsAsAWholeNumberInTheSameFrame) {
    EXPECT_EQ(Object("counter").GetComponent<engine::UIText>()->text, "1");
    // Star 2 is new for this level, so the one star already collected becomes two. A single tick
    // has to be enough for the text to follow.
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    Tick(1);
    EXPECT_EQ(Object("counter").GetComponent<engine::UIText>()->text, "2");
}

TEST_F(BrontovexGUIManagerTest, LevelCompleteShowsTheLevelsStarsPausesWithoutMenuAndSelectsTheFocus) {
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    EXPECT_TRUE(Object("complete").activeSelf());
    EXPECT_FALSE(Object("inventory").activeSelf());
    EXPECT_TRUE(Game().Paused());
    EXPECT_EQ(Game().CurrentPauseMethod(), framework::PauseMethods::NoPauseMenu);
    // These are the same values as StarOnColor and StarOffColor in the scene. Only star1 may have
    // the first, because only the second star was collected beforehand.
    const engine::Color on{1.f, 0.9f, 0.2f, 1.f}, off{0.3f, 0.3f, 0.3f, 1.f};
    EXPECT_EQ(Object("star0").GetComponent<engine::UIImage>()->color, off);
    EXPECT_EQ(Object("star1").GetComponent<engine::UIImage>()->color, on);
    EXPECT_EQ(Object("star2").GetComponent<engine::UIImage>()->color, off);
    EXPECT_TRUE(Events().sendNavigationEvents);
    // The selection comes from LevelCompleteSplashFocus, which refers to the "next" button.
    EXPECT_EQ(Selected(), "next");
}

TEST_F(BrontovexGUIManagerTest, AfterDeathConfirmOpensTheRetryScreenPausedWithItsFirstButtonSelected) {
    framework::GameEvent::Trigger(framework::GameEventTypes::AfterDeathConfirm);
    EXPECT_TRUE(Object("retry").activeSelf());
    EXPECT_TRUE(Game().Paused());
    EXPECT_TRUE(Events().sendNavigationEvents);
    EXPECT_EQ(Selected(), "retryLevel");
    // Moving down to the second button shows that navigation really works on the opened screen,
    // beyond the flag being set.
    Events().Navigate(engine::MoveDirection::Down);
    EXPECT_EQ(Selected(), "quit");
}

TEST_F(BrontovexGUIManagerTest, TheOptionsScreenSetsItsSlidersFromTheSoundSettingsAndMovingOneChangesThem) {
    Gui().ToggleOptionsScreen(true);
    EXPECT_TRUE(Object("options").activeSelf());
    EXPECT_FLOAT_EQ(Slider("music"), 0.25f);
    EXPECT_FLOAT_EQ(Slider("sfx"), 0.75f);
    EXPECT_EQ(Selected(), "music");
    EXPECT_TRUE(Events().sendNavigationEvents);

    // Right moves the selected music slider by a tenth, from 0.25 to 0.35. Its OnValueChanged call
    // passes that on to the sound settings, so this covers the whole way from input to volume. The
    // comparison allows for float rounding.
    Events().Navigate(engine::MoveDirection::Right);
    EXPECT_NEAR(framework::SoundManager::Instance()->Settings.MusicVolume, 0.35f, 1e-6f);

    // Closing the screen also turns navigation off again, as it was before the screen opened.
    Gui().ToggleOptionsScreen(false);
    EXPECT_FALSE(Object("options").activeSelf());
    EXPECT_FALSE(Events().sendNavigationEvents);
}

TEST_F(BrontovexGUIManagerTest, TheNewGameConfirmationGoesStraightToTheFirstLevelWhenThereIsNothingToLose) {
    // The first level is not marked complete at this point, so the request to open the screen
    // starts a new game instead.
    Gui().ToggleNewGameConfirmationScreen(true);
    EXPECT_FALSE(Object("confirm").activeSelf());
    // Loading takes several frames, and these ticks let it finish before the scene is examined.
    Tick(15);
    EXPECT_EQ(engine.scenes().activeScene().name(), "BrontovexLevel1");
    EXPECT_EQ(engine.scenes().activeScene().FindById("confirm")->activeSelf(), false) << "a fresh copy of the level";
}

TEST_F(BrontovexGUIManagerTest, TheNewGameConfirmationOpensWhenTheFirstLevelIsBeaten) {
    // Setting this flag on the first level is the only difference from the test above, and it is
    // enough to make the manager ask first.
    BrontovexProgressManager::Instance()->Scenes[0].LevelComplete = true;
    Gui().ToggleNewGameConfirmationScreen(true);
    EXPECT_TRUE(Object("confirm").activeSelf());
    EXPECT_EQ(Selected(), "yes");
    Gui().ToggleNewGameConfirmationScreen(false);
    EXPECT_FALSE(Object("confirm").activeSelf());
    EXPECT_FALSE(Events().sendNavigationEvents);
}

TEST_F(BrontovexGUIManagerTest, SetMobileControlsActiveShowsOnlyTheModesControlAtTheJoysticksInitialAlpha) {
    struct Case {
        bool state;
        Modes mode;
        const char* shown;  // the movement control left visible, or ""
    };
    // The cases run one after another on the same manager, so each must also undo the one before.
    // The first three expect 0.6, although the arrows and brontoJoystick start at 1, because the
    // joystick's initial alpha applies to whichever control is shown. By the second case the
    // joystick's own alpha is 0, so the 0.6 has to be remembered from the start.
    const Case cases[] = {{true, Modes::Joystick, "joystick"},
                          {true, Modes::Arrows, "arrows"},
                          {true, Modes::BrontovexJoystick, "brontoJoystick"},
                          {false, Modes::BrontovexJoystick, ""}};
    for (const Case& c : cases) {
        Gui().SetMobileControlsMode(c.state, c.mode);
        for (const char* id : {"joystick", "arrows", "brontoJoystick"}) {
            // Comparing through std::string compares the text and not the pointers. With "" no id
            // matches, so all three controls are expected hidden.
            const bool shown = std::string(id) == c.shown;
            EXPECT_EQ(Object(id).activeSelf(), shown) << id << " in mode " << static_cast<int>(c.mode);
            EXPECT_FLOAT_EQ(Object(id).GetComponent<engine::CanvasGroup>()->alpha, shown ? 0.6f : 0.f) << id;
        }
        EXPECT_EQ(Object("buttons").activeSelf(), c.state);
        // The buttons follow the state alone, whatever the mode, and come back at their own
        // initial alpha of 0.8.
        EXPECT_FLOAT_EQ(Object("buttons").GetComponent<engine::CanvasGroup>()->alpha, c.state ? 0.8f : 0.f);
    }
}

TEST_F(BrontovexGUIManagerTest, TheInputManagerShowsItsModesControlWhenTheSceneStartsAndWhenTheChoiceChanges) {
    // This GUI manager has only its three movement controls set, with no screens, stars or
    // buttons, and has to start without them. The input manager asks for a control other than the
    // plain joystick.
    AddScene("BrontovexLevel2", R"({ "id": "gui", "name": "GUI", "components": [ { "type": "BrontovexGUIManager", "fields": {
        "Joystick": { "ref": "joystick", "component": "CanvasGroup" }, "Arrows": { "ref": "arrows", "component": "CanvasGroup" },
        "BrontovexJoystick": { "ref": "brontoJoystick", "component": "CanvasGroup" } } } ] },
        { "id": "input", "name": "Input", "components": [ { "type": "BrontovexInputManager", "fields": { "MobileControls": true,
          "BrontovexMovementControl": "BrontovexJoystick" } } ] }, )" +
                                    Control("joystick", 0.6f) + ", " + Control("arrows", 1.f) + ", " + Control("brontoJoystick", 1.f));
    Load("BrontovexLevel2");
    Tick(1);
    EXPECT_FALSE(Object("joystick").activeSelf());
    EXPECT_TRUE(Object("brontoJoystick").activeSelf());
    EXPECT_FLOAT_EQ(Object("brontoJoystick").GetComponent<engine::CanvasGroup>()->alpha, 0.6f);
    // The change has to show at once, as no tick follows before the expectations.
    Object("input").GetComponent<BrontovexInputManager>()->SetBrontovexMovementControls(Modes::Arrows);
    EXPECT_TRUE(Object("arrows").activeSelf());
    EXPECT_FALSE(Object("brontoJoystick").activeSelf());
}

TEST_F(BrontovexGUIManagerTest, TheAdPretextStaysFiveSecondsOfGameTimeThenTheVideoIsRequested) {
    Gui().ShowAdPretext();
    EXPECT_TRUE(Object("pretext").activeSelf());
    // After 49 ticks the five seconds are not quite over and no video has been asked for. Two more
    // ticks pass the limit, which hides the pretext and makes exactly one request.
    Tick(49);
    EXPECT_TRUE(Object("pretext").activeSelf());
    EXPECT_EQ(ads->showRequests(), 0u);
    Tick(2);
    EXPECT_FALSE(Object("pretext").activeSelf());
    EXPECT_FALSE(Events().sendNavigationEvents);
    EXPECT_EQ(ads->showRequests(), 1u);
}

// The same level without the sound object. The base constructor loads the scene, so the choice has
// to be passed to it and cannot be made afterwards.
class BrontovexGUIManagerWithoutSoundTest : public BrontovexGUIManagerTest {
protected:
    BrontovexGUIManagerWithoutSoundTest() : BrontovexGUIManagerTest(false) {}
};

TEST_F(BrontovexGUIManagerWithoutSoundTest, TheOptionsScreenOpensButLogsAndLeavesSlidersSelectionAndNavigation) {
    engine::LogCapture log;
    Gui().ToggleOptionsScreen(true);
    EXPECT_TRUE(Object("options").activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GUI no sound manager loaded, investigate"));
    // The slider keeps its default of 0 and does not take the 0.25 of the other fixture, which
    // shows that the manager stopped before filling it in.
    EXPECT_FLOAT_EQ(Slider("music"), 0.f);
    EXPECT_EQ(Selected(), "(none)");
    EXPECT_FALSE(Events().sendNavigationEvents);
}

}  // namespace
}  // namespace brontovex
