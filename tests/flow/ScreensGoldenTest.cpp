/*
 * Renders whole screens and compares them with stored reference images, so a change in layout,
 * colour or text shows up as a difference. Each test loads a scene, may trigger star and level
 * events, ticks, then draws one frame for the comparison.
 */
#include <gtest/gtest.h>

#include "../platform/engine/rendering/GoldenImage.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// The screens of the scripted runs (tests/scenarios/screens) as the player sees them.
class ScreensGoldenTest : public ::testing::Test {
protected:
    // Starts from an empty save folder and reset input, since leftovers from another test could
    // change the picture.
    ScreensGoldenTest() {
        engine::Application::SetPersistentDataPath(folder.path());
        engine::Input::Reset();
        RegisterAllTypes(engine.registry());
        const std::filesystem::path screens = std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "../scenarios/screens";
        engine.scenes().list().Add("BrontovexStartScreen", screens / "startscreen.json");
        engine.scenes().list().Add("BrontovexLevel1", screens / "level1.json");
        engine.scenes().list().Add("BrontovexLevelSelection", screens / "levelselection.json");
    }
    ~ScreensGoldenTest() override { engine::Application::ClearPersistentDataPathOverride(); }

    // Draws the scene as the last tick left it and moves no time on, so a test has to tick first.
    engine::Image Draw() {
        engine::Image frame(engine::Renderer::kWidth, engine::Renderer::kHeight);
        renderer.Render(engine, frame);
        return frame;
    }

    static std::filesystem::path Assets() { return std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "../../assets"; }

    testing_support::TempFolder folder;
    engine::Engine engine{engine::EngineOptions{1, Assets()}};
    engine::Renderer renderer{Assets()};
};

TEST_F(ScreensGoldenTest, TheStartScreenOfANewPlayerWithContinueDimmed) {
    engine.scenes().LoadSceneNow("BrontovexStartScreen");
    engine.Tick(0.25f);
    EXPECT_TRUE(testing_support::MatchesGolden(Draw(), "screen_start_new_player"));
}

TEST_F(ScreensGoldenTest, TheLevelCompleteScreenWithTwoOfThreeStars) {
    engine.scenes().LoadSceneNow("BrontovexLevel1");
    engine.Tick(0.25f);
    // Stars 0 and 2 are collected and 1 is left out, so the image also shows that the right places
    // light up and not just the first two.
    framework::StarEvent::Trigger("BrontovexLevel1", 0);
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    engine.Tick(0.25f);
    EXPECT_TRUE(testing_support::MatchesGolden(Draw(), "screen_level_complete_two_stars"));
}

TEST_F(ScreensGoldenTest, TheLevelSelectionTintsTheStarsFoundInEachLevel) {
    engine.scenes().LoadSceneNow("BrontovexLevel1");
    framework::StarEvent::Trigger("BrontovexLevel1", 0);
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    // Progress made in the level has to survive this change of scene, because the selection screen
    // takes its star colours from it.
    engine.scenes().LoadSceneNow("BrontovexLevelSelection");
    engine.Tick(0.25f);
    EXPECT_TRUE(testing_support::MatchesGolden(Draw(), "screen_level_selection"));
}

}  // namespace
}  // namespace brontovex
