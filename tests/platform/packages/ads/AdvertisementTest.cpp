/*
 * Drives the static Advertisement facade through a real engine loop, with a simulated service
 * standing behind it. Each test registers a listener, initializes, then ticks the engine. The
 * ticks carry time to the service and its reports back to the listener. The fixture keeps a raw
 * pointer to the installed service so that tests can look at it from behind the facade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/RecordingAdsListener.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace adsclient {
namespace {

class AdvertisementTest : public ::testing::Test {
protected:
    AdvertisementTest() {
        auto installed = std::make_unique<SimulatedAdsService>(SimulatedAdsSettings::FromJson({{"readyAfter", {{"rewardedVideo", 0.55}}}}));
        // Taken before the move, because installed is empty afterwards; ownership goes to
        // Advertisement.
        service = installed.get();
        Advertisement::UseService(std::move(installed));
    }
    // This body runs before the members are destroyed, so the engine is still alive when the
    // service is swapped out.
    ~AdvertisementTest() override { Advertisement::UseService(nullptr); }

    engine::Engine engine;
    SimulatedAdsService* service = nullptr;
};

TEST_F(AdvertisementTest, ReportsArriveDuringTheFramesInRealTimeEvenWhileTheGameIsPaused) {
    RecordingAdsListener listener;
    Advertisement::AddListener(&listener);
    Advertisement::Initialize("1234567", false);
    engine::Time::set_timeScale(0.f);
    // Five frames make 0.5 s, short of the 0.55 s the placement needs; the sixth reaches 0.6 s.
    for (int frame = 0; frame < 5; ++frame) engine.Tick(0.1f);
    EXPECT_TRUE(listener.heard.empty());
    engine.Tick(0.1f);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"ready:rewardedVideo"});
    EXPECT_TRUE(Advertisement::IsReady("rewardedVideo"));
}

TEST_F(AdvertisementTest, TheDispatcherLivesInThePersistentSceneAndADestroyedListenerIsDropped) {
    auto listener = std::make_unique<RecordingAdsListener>();
    Advertisement::Initialize("1234567", false);
    Advertisement::AddListener(listener.get());
    EXPECT_EQ(engine.scenes().persistentScene().roots().size(), 1u);
    EXPECT_EQ(service->listenerCount(), 1u);
    listener.reset();
    EXPECT_EQ(service->listenerCount(), 0u);
    for (int frame = 0; frame < 10; ++frame) engine.Tick(0.1f);
    EXPECT_TRUE(Advertisement::IsReady("rewardedVideo"));
}

}  // namespace
}  // namespace adsclient
