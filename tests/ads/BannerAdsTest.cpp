/*
 * Follows the routine of a BannerAds component that waits for the banner to become ready, shows it
 * once and then ends. The constructor installs a service whose banner is not ready and loads the
 * scene, so each test decides with MakeReady when the wait is over.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/BannerAds.h"

namespace brontovex {
namespace {

class BannerAdsTest : public AdsFixture {
protected:
    BannerAdsTest() {
        UseAds(R"({ "readyAfter": { "bannerAd": null } })");
        AddScene("BrontovexStartScreen", R"({ "id": "banner", "name": "Banner", "components": [ { "type": "BannerAds" } ] })");
        Load("BrontovexStartScreen");
    }
    engine::GameObject& Banner() { return *engine.scenes().activeScene().FindById("banner"); }
};

TEST_F(BannerAdsTest, TheBannerIsAskedForEveryHalfSecondOfGameTimeAndShownAtTheBottomCentreOnceReady) {
    // Frames of 0.25 s: the routine looks at frames 0, 2, 4, ... (0.5 s apart).
    std::vector<int> shownAt;
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 3) ads->MakeReady("bannerAd");
        engine.Tick(0.25f);
        if (ads->bannerVisible()) shownAt.push_back(frame);
    }
    ASSERT_FALSE(shownAt.empty());
    EXPECT_EQ(shownAt.front(), 4) << "ready after the look of frame 2: shown at the next look, not at once";
    EXPECT_EQ(ads->bannerPosition(), adsclient::BannerPosition::BottomCenter);

    // If the routine were still running, the four frames below, 1 s in all, would give it two more
    // looks and bring the banner back.
    adsclient::Advertisement::Banner::Hide(false);
    Tick(4, 0.25f);
    EXPECT_FALSE(ads->bannerVisible()) << "the routine ended once it showed the banner";
}

TEST_F(BannerAdsTest, DisablingHidesTheBannerAndEndsTheWaitForIt) {
    ads->MakeReady("bannerAd");
    Tick(2, 0.25f);
    ASSERT_TRUE(ads->bannerVisible());
    Banner().SetActive(false);
    EXPECT_FALSE(ads->bannerVisible());

    // A fresh service and scene, so that this time the component is disabled while it is still
    // waiting. The 2 s that follow would hold four looks.
    UseAds(R"({ "readyAfter": { "bannerAd": null } })");
    Load("BrontovexStartScreen");
    Tick(1, 0.25f);
    Banner().SetActive(false);
    ads->MakeReady("bannerAd");
    Tick(8, 0.25f);
    EXPECT_FALSE(ads->bannerVisible());
}

}  // namespace
}  // namespace brontovex
