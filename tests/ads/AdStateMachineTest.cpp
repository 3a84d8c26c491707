/*
 * Plays rewarded videos against a simulated ad service in the game-over scene and checks what the
 * outcome does to the saved ad state and to the active scene. Where a test needs special ad
 * behaviour, it installs the service first and loads the scene afterwards. It then requests a
 * video or reports an event, and ticks the engine so that the listeners in the scene hear of it.
 * Results are read from the save file, the active scene's name, the button state and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/RewardAdsButton.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace brontovex {
namespace {

using adsclient::ShowResult;

// The button starts with Interactable false, so a test that finds it enabled knows that the ad's
// readiness did it. The "reward" id is what FindById looks up.
constexpr const char* kListeners = R"(
    { "id": "ads", "name": "Ads", "components": [ { "type": "InitializeAdsScript" } ] },
    { "id": "reward", "name": "Reward", "components": [ { "type": "RewardAdsButton", "fields": { "Interactable": false } } ] })";

// Counts the saves and the continues that the finish reports ask for.
class CountingProgressManager : public BrontovexProgressManager {
public:
    // The scene creates the manager, so the counts are static: they can be read without an
    // instance and outlive a scene change. They also carry over between loads and must be zeroed
    // before a measurement.
    static inline int saves = 0;
    static inline int continues = 0;
    void SaveProgress() override {
        // Counts first, then forwards to the real manager, so the save file and the scene still
        // change as in the game.
        ++saves;
        BrontovexProgressManager::SaveProgress();
    }
    void LoadFurthestLevelBeaten() override {
        ++continues;
        BrontovexProgressManager::LoadFurthestLevelBeaten();
    }
};

class AdStateMachineTest : public AdsFixture {
protected:
    // The game-over scene with the given listeners, after a game over: the first level done,
    // the second not.
    void GameOverScene(const std::string& listeners, AdStates state = AdStates::NeedsToWatch) {
        // Both the scene and the save file must be in place before Load, so that the scene comes
        // up with the ad state under test.
        AddScene("GameOver", listeners);
        WriteSaveFile(SavedProgress(3, state, {{"BrontovexLevel1", true, true, {}}, {"BrontovexLevel2", false, true, {}}}));
        Load("GameOver");
        Tick(2);
    }
};

TEST_F(AdStateMachineTest, EachResultOfTheRewardedVideoSetsTheStateSavesAndContinues) {
    struct Case {
        AdStates before;
        ShowResult result;
        AdStates after;
        const char* sceneAfter;
    };
    // A finished video gives WatchedFullAd and a skipped one Normal, whatever the state was; a
    // failed one leaves the state alone. The scene then follows from the resulting state: only
    // NeedsToWatch holds the player at GameOver. So a failure after WatchedFullAd still continues
    // to level 2, the first level not yet beaten.
    const Case cases[] = {
        {AdStates::NeedsToWatch, ShowResult::Finished, AdStates::WatchedFullAd, "BrontovexLevel2"},
        {AdStates::NeedsToWatch, ShowResult::Skipped, AdStates::Normal, "BrontovexLevel2"},
        {AdStates::NeedsToWatch, ShowResult::Failed, AdStates::NeedsToWatch, "GameOver"},
        {AdStates::Normal, ShowResult::Finished, AdStates::WatchedFullAd, "BrontovexLevel2"},
        {AdStates::WatchedFullAd, ShowResult::Skipped, AdStates::Normal, "BrontovexLevel2"},
        {AdStates::WatchedFullAd, ShowResult::Failed, AdStates::WatchedFullAd, "BrontovexLevel2"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(engine::EnumName(c.before)) + " + " + std::string(engine::EnumName(c.result));
        // With no video length given, the video is ended by FinishVideo below, with the result of
        // the row.
        UseAds(R"({ "readyAfter": { "rewardedVideo": 0 }, "videoSeconds": null })");
        GameOverScene(R"({ "name": "Ads", "components": [ { "type": "InitializeAdsScript" } ] })", c.before);
        AdsConfigs::ShowRewardedVideo();
        Tick(1);
        ASSERT_TRUE(ads->FinishVideo(c.result)) << name;
        // Capturing starts before the ticks that follow the finish, so the warning is caught, and
        // anything logged while loading is left out.
        engine::LogCapture log;
        Tick(20);
        EXPECT_EQ(SavedFile()->AdState, c.after) << name;
        EXPECT_EQ(engine.scenes().activeScene().name(), c.sceneAfter) << name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "The ad did not finish due to an error."), c.result == ShowResult::Failed)
            << name;
    }
}

// Both listeners hear the report; the second continuing too would ask for the next scene while
// it is already loading.
TEST_F(AdStateMachineTest, WithBothListenersInTheSceneOneReportSavesOnceAndContinuesOnce) {
    // The scene below names this type as its manager, so it has to be registered before the load.
    engine.registry().Add<CountingProgressManager>("CountingProgressManager", "BrontovexProgressManager");
    UseAds(R"({ "readyAfter": { "rewardedVideo": 0 }, "videoSeconds": 1, "results": ["Finished"] })");
    AddScene("GameOver", kListeners, std::string(R"("Scenes": )") + kLevels, "CountingProgressManager");
    Load("GameOver");
    Tick(2);
    // Zeroed only now, so that saves or continues made while the scene was loading do not count.
    CountingProgressManager::saves = CountingProgressManager::continues = 0;
    AdsConfigs::ShowRewardedVideo();
    engine::LogCapture log;
    Tick(12);
    EXPECT_EQ(CountingProgressManager::saves, 1);
    EXPECT_EQ(CountingProgressManager::continues, 1);
    EXPECT_EQ(SavedFile()->AdState, AdStates::WatchedFullAd);
    // The text after << is evaluated only when the expectation fails, which means the list has an
    // entry and front() is valid.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
}

TEST_F(AdStateMachineTest, TheRewardButtonIsEnabledOnlyByAReadyRewardedVideo) {
    // The banner is ready from the start while the rewarded video waits for MakeReady, so a button
    // that reacted to just any ready ad would be caught.
    UseAds(R"({ "readyAfter": { "rewardedVideo": null, "bannerAd": 0 } })");
    GameOverScene(kListeners);
    auto& button = *engine.scenes().activeScene().FindById("reward")->GetComponent<RewardAdsButton>();
    EXPECT_TRUE(ads->IsReady("bannerAd"));
    EXPECT_EQ(button.CurrentState(), framework::TouchButton::ButtonStates::Disabled);

    ads->MakeReady("rewardedVideo");
    Tick(1);
    EXPECT_EQ(button.CurrentState(), framework::TouchButton::ButtonStates::Idle);

    // Its enable step keeps the state it had: a press cut short stays pressed.
    button.OnPointerDown();
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.CurrentState(), framework::TouchButton::ButtonStates::Pressed);
}

TEST_F(AdStateMachineTest, AnErrorReportIsLoggedWithTheListenersName) {
    GameOverScene(R"({ "name": "Ads", "components": [ { "type": "InitializeAdsScript" } ] })");
    engine::LogCapture log;
    ads->ReportError("no fill");
    Tick(1);
    // Comparing the whole list also proves that the error is logged exactly once; "Ads" in front
    // is the name of the listener's object.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Ads failed to load ad: no fill"});
}

TEST_F(AdStateMachineTest, AServiceThatAlwaysFailsIsAskedAgainTwiceTwoSecondsApartThenWaitsForThePlayer) {
    UseAds(R"({ "readyAfter": { "rewardedVideo": null } })");
    GameOverScene(kListeners);
    std::vector<float> requestTimes;
    // Steps the engine by 0.1 s and stamps each new show request with the time of the frame it
    // appeared in. Two requests in one frame would get equal times and fail the spacing check.
    auto run = [&](float seconds) {
        for (float t = 0.f; t < seconds; t += 0.1f) {
            const std::size_t before = ads->showRequests();
            engine.Tick(0.1f);
            for (std::size_t i = before; i < ads->showRequests(); ++i) requestTimes.push_back(engine::Time::unscaledTime());
        }
    };
    // The second press shows that the player gets a fresh set of retries, not the remains of the
    // first.
    for (int press = 0; press < 2; ++press) {
        requestTimes.clear();
        const std::size_t before = ads->showRequests();
        BrontovexProgressManager::Instance()->LoadFurthestLevelBeaten();
        // The press itself makes the first request at once, outside run, so its time is added by
        // hand. The two retries are found by run, giving three entries.
        requestTimes.push_back(engine::Time::unscaledTime());
        // Two retries 2 s apart need little more than 4 s; the rest of the 20 s would reveal a
        // third.
        run(20.f);
        EXPECT_EQ(ads->showRequests() - before, 3u) << "press " << press;
        ASSERT_EQ(requestTimes.size(), 3u);
        // The small tolerance absorbs the rounding of times summed from 0.1 s frames.
        for (std::size_t i = 1; i < requestTimes.size(); ++i) EXPECT_GE(requestTimes[i] - requestTimes[i - 1], 2.f - 1e-4f);
    }
    EXPECT_EQ(SavedFile()->AdState, AdStates::NeedsToWatch);
    EXPECT_EQ(engine.scenes().activeScene().name(), "GameOver");
}

}  // namespace
}  // namespace brontovex
