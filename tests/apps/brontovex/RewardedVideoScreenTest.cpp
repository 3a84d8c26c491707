#include <gtest/gtest.h>

#include "../../platform/engine/rendering/GoldenImage.h"
#include "PlayedScene.h"
#include "ads/AdsRunOptions.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {
namespace {

// Framebuffer pixels on the game-over screen's WATCH A VIDEO button and on the video's SKIP.
constexpr engine::Vector2 kWatchButton{240.f, 125.f};
constexpr engine::Vector2 kSkipButton{240.f, 184.f};

// The shipped game-over scene after the last life, with the advertising service a default run
// gets, played through the default bindings.
class RewardedVideoScreenTest : public ::testing::Test, public PlayedScene {
protected:
    RewardedVideoScreenTest() : PlayedScene(WithTheDefaultRunsAds("gameover.json")) {
        engine::Deref(BrontovexProgressManager::Instance()).AdState = AdStates::NeedsToWatch;
        Play(90);  // the video is ready after a second
    }

    // The scene's listeners take the service as they wake, so it is installed first.
    static std::string WithTheDefaultRunsAds(std::string scene) {
        AdsRunOptions{}.Apply();
        return scene;
    }
    std::string Scene() { return session->engine().scenes().activeScene().name(); }
};

TEST_F(RewardedVideoScreenTest, TheVideoCountsDownOffersASkipAndShowsItsResultBeforeTheGameGoesOn) {
    Tap(kWatchButton);
    Play(30);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_countdown")) << "a countdown, no skip yet";
    Tap(kSkipButton);
    EXPECT_EQ(engine::Deref(BrontovexProgressManager::Instance()).AdState, AdStates::NeedsToWatch) << "no skip before it shows";

    Play(150);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_skip_offered"));
    Tap(kSkipButton);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_skipped_result"));
    EXPECT_EQ(Scene(), "BrontovexGameOver") << "the result shows before the game goes on";

    Play(static_cast<int>(AdsRunOptions::kResultSeconds * 60.f) + 90);
    EXPECT_EQ(Scene(), "BrontovexLevel1") << "then the first incomplete level";
    EXPECT_EQ(engine::Deref(BrontovexProgressManager::Instance()).AdState, AdStates::Normal) << "a skipped video earns nothing";
}

}  // namespace
}  // namespace brontovex
