/*
 * Plays the first level frame by frame and checks its touch controls, HUD, pause menu, options and
 * end screens. A test holds keys or fingers for a number of frames through Play, then reads the
 * hero's position, the active state of canvas objects and the GameManager, or compares a rendered
 * frame with a stored picture. Presses are often followed by an idle frame, which releases the key
 * and gives the screens a frame to react.
 */
#include <gtest/gtest.h>

#include "../../platform/engine/rendering/GoldenImage.h"
#include "PlayedScene.h"
#include "flow/TouchControls.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/input/RawInput.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/managers/GameManager.h"

namespace brontovex {
namespace {

// Framebuffer pixels inside the default touch bindings' controls, where the level draws them.
constexpr engine::Vector2 kRightArrow{112.f, 230.f};
// These points are tied to the layout of the controls: if a button moves, the matching point has
// to move with it.
constexpr engine::Vector2 kJumpButton{440.f, 230.f};
constexpr engine::Vector2 kPauseButton{458.f, 16.f};

// The shipped first level played as the game plays it: devices' state through the default
// bindings into each frame's input, and the frame drawn as the player sees it.
class InLevelScreensTest : public ::testing::Test, public PlayedScene {
protected:
    // PlayedScene is a base, so its session already runs when the body plays the first frames.
    // Each test therefore starts with the hero standing still on the ground.
    InLevelScreensTest() : PlayedScene("level1.json") {
        Play(60);  // the hero lands
    }

    // RawInput is filled by position, with keys first and pointers fourth, so a change in the
    // order of its fields has to be followed here and in Keys.
    static engine::RawInput Fingers(std::vector<engine::Vector2> at) { return {{}, {}, {}, std::move(at)}; }
    static engine::RawInput Keys(std::set<std::string> keys) { return {std::move(keys), {}, {}, {}}; }

    // Needs at least one player in the level, since front() on an empty list is undefined.
    framework::Character& Hero() { return engine::Deref(engine::Deref(framework::LevelManager::Instance()).Players.front().get()); }
    // Returned by value, so a position kept by a test does not change as play goes on.
    engine::Vector3 HeroAt() { return Hero().transform().position(); }
    engine::GameObject& Object(const std::string& path) { return engine::Deref(session->engine().scenes().activeScene().FindByPath(path)); }
    const framework::GameManager& Game() { return engine::Deref(framework::GameManager::Instance()); }
};

TEST_F(InLevelScreensTest, AThumbOnTheRightArrowRunsTheHeroAndASecondFingerOnJumpJumpsAtTheSameTime) {
    EXPECT_FALSE(Object("Level/Canvas/Arrows").activeSelf()) << "no touch yet: the keyboard's player sees no controls";
    const engine::Vector3 start = HeroAt();
    Play(30, Fingers({kRightArrow}));
    const engine::Vector3 running = HeroAt();
    EXPECT_GT(running.x, start.x + 1.f) << "the thumb on the right arrow moves the hero right";
    EXPECT_NEAR(running.y, start.y, 0.01f) << "on the ground";
    EXPECT_TRUE(Object("Level/Canvas/Arrows").activeSelf());
    EXPECT_TRUE(Object("Level/Canvas/Buttons").activeSelf());

    // The first finger stays in the list, because each Play call states everything that is down;
    // leaving it out would lift it and stop the run.
    Play(12, Fingers({kRightArrow, kJumpButton}));
    const engine::Vector3 jumping = HeroAt();
    EXPECT_GT(jumping.y, running.y + 0.5f) << "the second finger on jump makes the hero jump";
    EXPECT_GT(jumping.x, running.x + 0.5f) << "while the thumb keeps it running";
    // Both fingers were down in the last frame played, so the picture is taken before either
    // control returns to its normal art.
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "level_touch_run_and_jump")) << "both controls in their pressed art";

    Play(1, Keys({"Left"}));
    EXPECT_FALSE(Object("Level/Canvas/Arrows").activeSelf()) << "a key hides the controls";
    EXPECT_FALSE(Object("Level/Canvas/Buttons").activeSelf());
}

TEST_F(InLevelScreensTest, ThePlayersSettingForcesTheControlsOnOrOffWhateverTheInput) {
    // Each mode is paired with the input that would otherwise do the opposite: keys hide the
    // controls and a touch brings them up.
    const struct {
        TouchControlsMode mode;
        engine::RawInput input;
        bool shown;
    } cases[] = {
        {TouchControlsMode::On, Keys({"Right"}), true},
        {TouchControlsMode::Off, Fingers({kRightArrow}), false},
    };
    for (const auto& c : cases) {
        TouchControlsSwitch::SetPlayerMode(c.mode);
        Play(5, c.input);
        EXPECT_EQ(Object("Level/Canvas/Buttons").activeSelf(), c.shown) << engine::EnumName(c.mode);
    }
    // The mode is static and would outlive this test, forcing the controls in later ones. The loop
    // only uses EXPECT, so a failed check does not skip this line.
    TouchControlsSwitch::SetPlayerMode(std::nullopt);
}

TEST_F(InLevelScreensTest, TheHudShowsTheHerosHeartsTheLivesAndTheLevelsStars) {
    // The damage is dealt directly, and the frame after it lets the HUD catch up before the
    // picture is taken.
    Hero().GetComponent<framework::Health>()->Damage(1, nullptr, 0.f, 0.f);
    Play(1);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "level_hud_one_heart_lost"))
        << "two full hearts and an empty one, three lives, no star found of three";
}

TEST_F(InLevelScreensTest, EscapeAndThePauseButtonStopTheGameInThePauseMenuAndEscapeResumes) {
    const struct {
        const char* what;
        engine::RawInput press;
    } ways[] = {{"Escape", Keys({"Escape"})}, {"the on-screen pause button", Fingers({kPauseButton})}};
    // Both ways run in the same session, so the second one depends on the first having resumed the
    // game.
    for (const auto& way : ways) {
        Play(1, way.press);
        // An idle frame lets go of the press, so that the Escape further down counts as a new one.
        Play(1);
        EXPECT_TRUE(Game().Paused()) << way.what;
        EXPECT_TRUE(Object("Level/Canvas/pause").activeSelf()) << way.what;
        const engine::Vector3 pausedAt = HeroAt();
        Play(30, Keys({"Right"}));
        // Exact equality is meant: with Right held for 30 frames, even a tiny step would show that
        // game time still runs.
        EXPECT_EQ(HeroAt().x, pausedAt.x) << way.what << ": game time stands still";

        Play(1, Keys({"Escape"}));
        Play(1);
        EXPECT_FALSE(Game().Paused()) << way.what << ": Escape closes the pause menu and the game goes on";
        EXPECT_FALSE(Object("Level/Canvas/pause").activeSelf()) << way.what;
    }
}

TEST_F(InLevelScreensTest, ThePauseMenuOpensOnResumeAndItsOptionsCloseBackToIt) {
    Play(1, Keys({"Escape"}));
    Play(1);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "level_pause_menu"));
    // Down moves from RESUME, selected when the menu opens, to OPTIONS, and Return then activates
    // it. They are different keys, so no idle frame is needed between them.
    Play(1, Keys({"Down"}));
    Play(1, Keys({"Return"}));
    Play(1);
    EXPECT_TRUE(Object("Level/Canvas/options").activeSelf()) << "OPTIONS, the second control";
    // Escape acts on the topmost screen only: it closes the options here, and it would take
    // another press to resume the game.
    Play(1, Keys({"Escape"}));
    Play(1);
    EXPECT_FALSE(Object("Level/Canvas/options").activeSelf());
    EXPECT_TRUE(Game().Paused()) << "closing the options goes back to the pause menu, still paused";
    EXPECT_TRUE(Object("Level/Canvas/pause").activeSelf());
}

TEST_F(InLevelScreensTest, TheLevelCompleteAndRetryScreensCannotBePaused) {
    for (const framework::GameEventTypes screen :
         {framework::GameEventTypes::LevelComplete, framework::GameEventTypes::AfterDeathConfirm}) {
        // The event is raised directly, which brings up the screen without finishing the level or
        // losing a life first.
        framework::GameEvent::Trigger(screen);
        Play(1, Keys({"Escape"}));
        Play(1);
        EXPECT_EQ(Game().CurrentPauseMethod(), framework::PauseMethods::NoPauseMenu);
        EXPECT_FALSE(Object("Level/Canvas/pause").activeSelf());
    }
    // Taken after the loop, so it shows the screen of the last event, AfterDeathConfirm.
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "level_retry_lives_left")) << "the retry screen says the lives left";
}

}  // namespace
}  // namespace brontovex
