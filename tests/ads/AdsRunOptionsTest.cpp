/*
 * Feeds option pairs to AdsRunOptions::Take, then checks that Apply carries them over to
 * AdsConfigs and the installed service. Take has three outcomes: true for an option it consumed,
 * false for one it does not know, and an exception for a known option with a bad value.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/AdsConfigs.h"
#include "ads/AdsRunOptions.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace brontovex {
namespace {

TEST(AdsRunOptionsTest, TheCommandLineSetsTheGameIdAndScriptsTheService) {
    AdsRunOptions options;
    EXPECT_TRUE(options.Take("--ads-game-id", "7654321"));
    EXPECT_TRUE(options.Take("--ads-ready-after", "rewardedVideo:0"));
    EXPECT_TRUE(options.Take("--ads-video-seconds", "manual"));
    EXPECT_FALSE(options.Take("--data-dir", "/tmp"));
    EXPECT_FALSE(options.Take("--ads-volume", "1"));
    EXPECT_THROW(options.Take("--ads-game-id", "123"), std::invalid_argument);
    EXPECT_THROW(options.Take("--ads-results", "Won"), std::invalid_argument);

    options.Apply();
    // The rejected "123" came after "7654321" and did not overwrite it.
    EXPECT_EQ(AdsConfigs::GameId(), "7654321");
    auto& service = dynamic_cast<adsclient::SimulatedAdsService&>(adsclient::Advertisement::Service());
    service.Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
    service.Advance(0.f);
    service.Show("rewardedVideo");
    service.Advance(600.f);
    EXPECT_TRUE(service.IsShowing()) << "a video of a manual run waits to be finished by hand";
    // The service is global, so it is removed here to keep it from leaking into later tests.
    adsclient::Advertisement::UseService(nullptr);
}

}  // namespace
}  // namespace brontovex
