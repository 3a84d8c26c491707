#include <gtest/gtest.h>

#include <optional>

#include "../../platform/engine/rendering/GoldenImage.h"
#include "PlaySession.h"
#include "ads/AdsRunOptions.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/scene/SceneManager.h"
#include "progress/BrontovexProgressManager.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// Framebuffer pixels on the game-over screen's WATCH A VIDEO button and on the video's SKIP.
constexpr engine::Vector2 kWatchButton{240.f, 125.f};
constexpr engine::Vector2 kSkipButton{240.f, 184.f};

// The shipped game-over scene after the last life, with the advertising service a default run
// gets, played through the default bindings.
class RewardedVideoScreenTest : public ::testing::Test {
protected:
    RewardedVideoScreenTest() {
        engine::Application::SetPersistentDataPath(data.path());
        engine::Input::Reset();
        AdsRunOptions{}.Apply();
        session.emplace(1, std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / ".." / ".." / "assets" / "scenes" / "gameover.json");
        engine::Deref(BrontovexProgressManager::Instance()).AdState = AdStates::NeedsToWatch;
        Run(90, {});  // the video is ready after a second
    }
    ~RewardedVideoScreenTest() override {
        session.reset();
        engine::Input::Reset();
        engine::Application::ClearPersistentDataPathOverride();
    }

    void Run(int frames, const engine::RawInput& raw) {
        for (int i = 0; i < frames; ++i) session->Step(bindings.Evaluate(raw));
    }
    void Tap(engine::Vector2 at) {
        Run(1, {{}, {}, {}, {at}});
        Run(1, {});
    }
    std::string Scene() { return session->engine().scenes().activeScene().name(); }

    testing_support::TempFolder data;
    const engine::InputBindings bindings = engine::InputBindings::Defaults();
    std::optional<PlaySession> session;
};

TEST_F(RewardedVideoScreenTest, TheVideoCountsDownOffersASkipAndShowsItsResultBeforeTheGameGoesOn) {
    Tap(kWatchButton);
    Run(30, {});
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_countdown")) << "a countdown, no skip yet";
    Tap(kSkipButton);
    EXPECT_EQ(engine::Deref(BrontovexProgressManager::Instance()).AdState, AdStates::NeedsToWatch) << "no skip before it shows";

    Run(150, {});
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_skip_offered"));
    Tap(kSkipButton);
    EXPECT_TRUE(testing_support::MatchesGolden(session->Render(), "video_skipped_result"));
    EXPECT_EQ(Scene(), "BrontovexGameOver") << "the result shows before the game goes on";

    Run(static_cast<int>(AdsRunOptions::kResultSeconds * 60.f) + 90, {});
    EXPECT_EQ(Scene(), "BrontovexLevel1") << "then the first incomplete level";
    EXPECT_EQ(engine::Deref(BrontovexProgressManager::Instance()).AdState, AdStates::Normal) << "a skipped video earns nothing";
}

}  // namespace
}  // namespace brontovex
