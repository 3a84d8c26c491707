/*
 * Checks what AdsConfigs::ShowRewardedVideo does to the banner, the music and the number of show
 * requests, and which game ids SetGameId accepts. The constructor loads a scene with a
 * SoundManager, which Sound() needs. No ad listener is in that scene, so the tests initialise the
 * service themselves and tick once before they show anything.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/AdsFixture.h"
#include "platform/framework/sound/SoundManager.h"

namespace brontovex {
namespace {

class AdsConfigsTest : public AdsFixture {
protected:
    AdsConfigsTest() {
        AddScene("GameOver", R"({ "name": "Sound", "components": [ { "type": "SoundManager" } ] })");
        Load("GameOver");
    }
    framework::SoundManager& Sound() { return engine::Deref(framework::SoundManager::Instance()); }
};

TEST_F(AdsConfigsTest, ARewardedVideoHidesTheBannerAndStopsTheMusicEvenWhenItFails) {
    UseAds(R"({ "readyAfter": { "rewardedVideo": null, "bannerAd": 0 } })");
    adsclient::Advertisement::Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
    Tick(1);
    adsclient::Advertisement::Banner::Show(AdsConfigs::BannerAdId);
    Sound().PlayBackgroundMusic("audio/level.ogg");

    AdsConfigs::ShowRewardedVideo();
    Tick(1);
    EXPECT_FALSE(ads->bannerVisible());
    EXPECT_EQ(Sound().BackgroundMusic(), "");
    EXPECT_EQ(ads->showRequests(), 1u);
}

TEST_F(AdsConfigsTest, ASecondRequestWhileAVideoIsOnScreenChangesNothing) {
    UseAds(R"({ "readyAfter": { "rewardedVideo": 0, "bannerAd": 0 }, "videoSeconds": null })");
    adsclient::Advertisement::Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
    Tick(1);
    AdsConfigs::ShowRewardedVideo();
    ASSERT_TRUE(adsclient::Advertisement::isShowing());
    // Banner and music are brought back while the video is on screen. A second request that was
    // acted on would remove both again, so finding them intact proves it was dropped.
    adsclient::Advertisement::Banner::Show(AdsConfigs::BannerAdId);
    Sound().PlayBackgroundMusic("audio/level.ogg");

    AdsConfigs::ShowRewardedVideo();
    EXPECT_EQ(ads->showRequests(), 1u);
    EXPECT_TRUE(ads->bannerVisible());
    EXPECT_EQ(Sound().BackgroundMusic(), "audio/level.ogg");
}

TEST_F(AdsConfigsTest, TheGameIdMustBeSevenDigits) {
    for (const char* bad : {"", "123456", "12345678", "12345a7"}) EXPECT_THROW(AdsConfigs::SetGameId(bad), std::invalid_argument) << bad;
    // The refused ids, three of the wrong length and one with a letter, must leave the stored id
    // alone: it is still the one set by the fixture.
    EXPECT_EQ(AdsConfigs::GameId(), "1234567");
}

}  // namespace
}  // namespace brontovex
