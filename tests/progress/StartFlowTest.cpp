/*
 * Drives the start screen from a saved game to its outcome. The constructor registers a JSON scene
 * whose buttons call the level selector; a test writes a save file, loads the scene with Start,
 * submits or presses a button, and then checks the active scene, the lives or the file on disk.
 * The save has to be on disk before Start, because the screen takes its state from it while
 * loading. Frames are run after a press that changes scenes, so that the change has finished
 * before the scene's name is read.
 */
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "ScreenObjects.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/ui/TouchButton.h"
#include "progress/BrontovexLevelSelector.h"

namespace brontovex {
namespace {

using framework::TouchButton;
using testing_support::ButtonObject;
using testing_support::Call;

// The start screen: continue, level selection (hidden), new game, and a "give up a life"
// button that DisableIfLastLIfe guards.
class StartFlowTest : public AdsFixture {
protected:
    // Builds the scene text once per test. The parts refer to each other by id, so an id given to
    // a button must match the refs in the ContinueButton fields and in firstSelected.
    StartFlowTest() {
        const std::string selector = R"({ "id": "selector", "name": "Selector", "components": [ { "type": "BrontovexLevelSelector" } ] })";
        // ContinueButton sits on an object of its own and reaches both buttons by reference, so it
        // can hide either of them without switching itself off.
        const std::string setup = R"({ "id": "setup", "name": "StartScreen", "components": [ { "type": "ContinueButton", "fields": {
            "continueButton": { "ref": "continue", "component": "TouchButton" }, "continueText": { "ref": "continueText", "component": "UIText" },
            "continueObject": { "ref": "continue" }, "levelSelectObject": { "ref": "levelSelect" } } } ] })";
        const std::string buttons =
            ButtonObject("continue", "CONTINUE", 100, "[" + Call("selector", "BrontovexLevelSelector", "LoadFurthestLevelBeaten") + "]") +
            ", " +
            ButtonObject("levelSelect", "LEVELS", 100, "[" + Call("selector", "BrontovexLevelSelector", "LoadLevelSelection") + "]", "",
                         false) +
            ", " + ButtonObject("newGame", "NEW GAME", 124, "[" + Call("selector", "BrontovexLevelSelector", "StartNewGame") + "]") + ", " +
            ButtonObject(
                "giveUp", "GIVE UP A LIFE", 148, "[" + Call("selector", "BrontovexLevelSelector", "LoseALife") + "]",
                R"(, { "type": "DisableIfLastLIfe", "fields": { "textToAlphaReduce": { "ref": "giveUpText", "component": "UIText" } } })");
        // firstSelected puts the selection on "continue" when the screen opens; the test that
        // submits without selecting anything depends on it.
        AddScene("BrontovexStartScreen",
                 testing_support::CanvasWith(buttons, R"({ "firstSelected": { "ref": "continue" } })") + ", " + selector + ", " + setup);
        // An empty scene is enough as a destination, since the test looks just at its name.
        AddScene("BrontovexLevelSelection");
    }

    void Start() {
        Load("BrontovexStartScreen");
        Tick(1);
    }
    // Looks in whichever scene is active now, so a reference taken before a Start or a scene
    // change must be fetched again afterwards.
    engine::GameObject& Object(const std::string& id) { return engine::Deref(engine.scenes().activeScene().FindById(id)); }
    TouchButton& Button(const std::string& id) { return engine::Deref(Object(id).GetComponent<TouchButton>()); }
    // The caption is a separate object named after its button: "giveUp" leads to "giveUpText".
    engine::UIText& Caption(const std::string& id) { return engine::Deref(Object(id + "Text").GetComponent<engine::UIText>()); }
    // Submit on the button, as a player with a keyboard would: select it, press Return.
    void Submit(const std::string& id) {
        // The event system submits to the current selection, so the button must be selected first.
        Button(id).Select();
        engine::Deref(engine::EventSystem::Current()).Submit();
    }
    std::string ActiveScene() { return engine.scenes().activeScene().name(); }

    // The level is unlocked in every case, which leaves completion and stars as the things a test
    // varies.
    static SceneProgress Level(const char* name, bool complete, std::initializer_list<bool> stars) {
        SceneProgress level;
        level.SceneName = name;
        level.LevelComplete = complete;
        level.LevelUnlocked = true;
        level.CollectedStars = StarFlags(stars);
        return level;
    }
};

// Each row pairs a save with what the screen must show. A collected star alone does not enable
// Continue: the second row has one star but an unbeaten level and stays dimmed. The beaten-game
// flag swaps Continue for level selection, and the hidden Continue button still counts as enabled
// although the first level is not complete.
TEST_F(StartFlowTest, TheContinueButtonFollowsTheSavedProgress) {
    struct Case {
        const char* what;
        std::optional<Progress> save;
        bool continueShown, levelSelectShown, continueEnabled;
        engine::Color caption;
    };
    // The dimmed Continue caption is black at 0.3 alpha, not white at 0.3 as on the give-up
    // button.
    const engine::Color white = engine::Color::white(), dimmed{0.f, 0.f, 0.f, 0.3f};
    const Case cases[] = {
        {"no save file", std::nullopt, true, false, false, dimmed},
        {"first level not beaten", SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", false, {true, false, false})}), true, false,
         false, dimmed},
        {"first level beaten", SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", true, {false, false, false})}), true, false,
         true, white},
        {"game beaten, first level not", SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", false, {false, false, false})}, true),
         false, true, true, white},
    };
    for (const Case& c : cases) {
        // All rows share one fixture and one folder. Clearing the data keeps the row without a
        // save from depending on its place in the table.
        std::filesystem::remove_all(folder.path() / "data");
        if (c.save) WriteSaveFile(*c.save);
        Start();
        EXPECT_EQ(Object("continue").activeSelf(), c.continueShown) << c.what;
        EXPECT_EQ(Object("levelSelect").activeSelf(), c.levelSelectShown) << c.what;
        // Compared with Disabled alone, so any other state, such as that of a selected button,
        // passes as enabled.
        EXPECT_EQ(Button("continue").CurrentState() != TouchButton::ButtonStates::Disabled, c.continueEnabled) << c.what;
        EXPECT_EQ(Caption("continue").color, c.caption) << c.what;
    }
}

TEST_F(StartFlowTest, ContinueThroughTheSelectedButtonGoesToTheFirstIncompleteLevel) {
    // Level 1 is complete and the two after it are not, so the search has to stop at the second
    // entry and not run on to the last.
    WriteSaveFile(SavedProgress(3, AdStates::Normal,
                                {Level("BrontovexLevel1", true, {}), Level("BrontovexLevel2", false, {false, false}),
                                 Level("BrontovexTRexFinalFight", false, {false})}));
    Start();
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Object("continue")) << "the first selection";
    // Submits without the helper, which would select the button itself and hide a missing first
    // selection.
    engine::EventSystem::Current()->Submit();
    Tick(15);
    EXPECT_EQ(ActiveScene(), "BrontovexLevel2");
}

// With NeedsToWatch, Continue asks for one video and the start screen stays. With Normal or
// WatchedFullAd it asks for none and goes on to level 2, the first incomplete one.
TEST_F(StartFlowTest, ContinueAfterAGameOverShowsTheRewardedVideoInsteadAndOtherwiseGoesOn) {
    struct Case {
        AdStates state;
        std::size_t videos;
        const char* scene;
    };
    for (const Case& c : {Case{AdStates::NeedsToWatch, 1, "BrontovexStartScreen"}, Case{AdStates::Normal, 0, "BrontovexLevel2"},
                          Case{AdStates::WatchedFullAd, 0, "BrontovexLevel2"}}) {
        // The ads are set up again for each case: the second expects 0 requests although the first
        // made one.
        UseAds(R"({})");
        WriteSaveFile(SavedProgress(3, c.state, {Level("BrontovexLevel1", true, {}), Level("BrontovexLevel2", false, {false, false})}));
        Start();
        Submit("continue");
        Tick(15);
        EXPECT_EQ(ads->showRequests(), c.videos) << static_cast<int>(c.state);
        EXPECT_EQ(ActiveScene(), c.scene) << static_cast<int>(c.state);
    }
}

// The save begins with 1 life, two beaten levels and five stars. Afterwards there are 3 lives and
// no completed level or star, while the ad state and the beaten flag are as before.
TEST_F(StartFlowTest, ANewGameResetsTheLevelsButKeepsTheAdStateAndTheBeatenFlag) {
    WriteSaveFile(SavedProgress(1, AdStates::WatchedFullAd,
                                {Level("BrontovexLevel1", true, {true, true, true}), Level("BrontovexLevel2", true, {true, false})}, true));
    Start();
    Submit("newGame");
    Tick(15);
    EXPECT_EQ(ActiveScene(), "BrontovexLevel1");
    // Read back from disk, so the reset must have been saved and not just made in memory.
    const std::optional<Progress> saved = SavedFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->AdState, AdStates::WatchedFullAd);
    EXPECT_TRUE(saved->HasBeatenGame);
    EXPECT_EQ(saved->CurrentLives, 3);
    // A level entry may be empty, so each is asserted before its fields are read.
    for (const std::optional<SceneProgress>& level : *saved->Scenes) {
        ASSERT_TRUE(level);
        EXPECT_FALSE(level->LevelComplete) << level->SceneName;
        EXPECT_EQ(level->CollectedStars.Count(), 0u) << level->SceneName;
    }
}

// Covers both sides of the limit: from 3 lives one is taken, giving 2 in memory and in the file;
// from 1 life none is taken.
TEST_F(StartFlowTest, GivingUpALifeCostsOneSavedAndTheButtonStartsDisabledOnTheLastLife) {
    WriteSaveFile(SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", true, {false, false, false})}));
    Start();
    Submit("giveUp");
    EXPECT_EQ(Game().CurrentLives, 2);
    EXPECT_EQ(SavedFile()->CurrentLives, 2);
    EXPECT_EQ(Caption("giveUp").color, engine::Color::white());

    // Loading the screen again after rewriting the save replaces the 2 lives in memory with 1.
    WriteSaveFile(SavedProgress(1, AdStates::Normal, {Level("BrontovexLevel1", true, {false, false, false})}));
    Start();
    EXPECT_EQ(Button("giveUp").CurrentState(), TouchButton::ButtonStates::Disabled);
    // Only the alpha drops, from 1 to 0.3; the caption keeps its white.
    EXPECT_EQ(Caption("giveUp").color, (engine::Color{1.f, 1.f, 1.f, 0.3f}));
    Submit("giveUp");
    EXPECT_EQ(Game().CurrentLives, 1) << "a disabled button takes no life";
}

TEST_F(StartFlowTest, TheLevelSelectionIsReachedWithoutSavingAndQuittingAsksTheApplicationToQuit) {
    // The beaten flag is set because the level selection button is hidden without it.
    WriteSaveFile(SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", true, {false, false, false})}, true));
    Start();
    // With the save deleted after loading, a file found later could only come from the button
    // press.
    std::filesystem::remove(SaveFilePath());
    Button("levelSelect").Press();
    Tick(15);
    EXPECT_EQ(ActiveScene(), "BrontovexLevelSelection");
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));

    // The quit request is static state shared by the whole process. It is cleared first so that an
    // older request cannot pass the check, and again at the end so that later tests do not see
    // this one.
    engine::Application::ResetQuit();
    // The selector belongs to no scene here, so QuitGame has to work without a game object.
    BrontovexLevelSelector selector;
    selector.QuitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetQuit();
}

}  // namespace
}  // namespace brontovex
