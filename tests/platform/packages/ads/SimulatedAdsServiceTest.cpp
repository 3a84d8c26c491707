/*
 * Exercises the simulated ads service directly, without an engine, by advancing its clock in fixed
 * steps. Calls such as Show and Initialize only queue their reports, and Advance or DeliverReports
 * hands them to the listener. Most tests therefore build a service with Make, issue requests, and
 * compare what Run returns with an exact list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/packages/ads/RecordingAdsListener.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace adsclient {
namespace {

using Heard = std::vector<std::string>;

class SimulatedAdsServiceTest : public ::testing::Test {
protected:
    void Make(const nlohmann::json& settings) {
        service = std::make_unique<SimulatedAdsService>(SimulatedAdsSettings::FromJson(settings));
        // The listener is added before Initialize so that it can hear everything that start-up
        // reports.
        service->AddListener(&listener);
        service->Initialize("1234567", false);
    }
    // Advances in steps of 0.25 s and returns what was heard meanwhile.
    Heard Run(float seconds) {
        listener.heard.clear();
        // The small margin keeps rounding from adding a step: Run(0.75f) advances at 0, 0.25 and
        // 0.5, which is three steps.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.25f) service->Advance(0.25f);
        return listener.heard;
    }

    // Declared before the service, so it is destroyed after it and outlives the pointer the
    // service was given.
    RecordingAdsListener listener;
    std::unique_ptr<SimulatedAdsService> service;
};

TEST_F(SimulatedAdsServiceTest, PlacementsGetReadyVideosPlayAndEndInTheScriptedOrder) {
    // A null time means the placement does not load by itself. Each Show takes the next entry of
    // results.
    Make({{"readyAfter", {{"rewardedVideo", 1.0}, {"bannerAd", nullptr}}},
          {"videoSeconds", 2.0},
          {"results", {"Skipped", "Failed", "Finished"}}});
    EXPECT_EQ(Run(0.75f), Heard{});
    EXPECT_EQ(Run(0.25f), Heard{"ready:rewardedVideo"});
    EXPECT_FALSE(service->IsReady("bannerAd"));

    listener.heard.clear();
    service->Show("rewardedVideo");
    EXPECT_TRUE(service->IsShowing());
    EXPECT_TRUE(listener.heard.empty()) << "reports wait for the main thread's delivery";
    // The start report comes with the first step. Seven steps make 1.75 s, so the 2 s video is
    // still running, and the eighth step ends it.
    EXPECT_EQ(Run(1.75f), Heard{"start:rewardedVideo"});
    EXPECT_EQ(Run(0.25f), Heard{"finish:rewardedVideo:Skipped"});
    EXPECT_FALSE(service->IsShowing());
    EXPECT_EQ(Run(1.f), Heard{"ready:rewardedVideo"}) << "the placement loads again after a video";

    service->Show("rewardedVideo");
    EXPECT_FALSE(service->IsShowing());
    // A scripted failure puts no video on screen, so there is no start report, and the placement
    // loads again within the same second.
    EXPECT_EQ(Run(1.f), (Heard{"finish:rewardedVideo:Failed", "ready:rewardedVideo"}));

    for (int i = 0; i < 2; ++i) {  // the last result repeats
        service->Show("rewardedVideo");
        // Three seconds cover one round: 2 s of video and 1 s of loading.
        EXPECT_EQ(Run(3.f), (Heard{"start:rewardedVideo", "finish:rewardedVideo:Finished", "ready:rewardedVideo"}));
    }
    EXPECT_EQ(service->showRequests(), 4u);
}

TEST_F(SimulatedAdsServiceTest, AShowThatCannotBeMadeFailsAndNeverWaitsOnScreen) {
    Make({{"readyAfter", {{"rewardedVideo", nullptr}}}});
    // Nothing has loaded, so the request ends as a failed finish and not as an error report.
    service->Show("rewardedVideo");
    EXPECT_EQ(Run(0.25f), Heard{"finish:rewardedVideo:Failed"});
    service->MakeReady("rewardedVideo");
    service->Show("rewardedVideo");
    // The first Show occupies the screen, so this one is refused with an error. It gets no finish
    // report, which would look like the end of the running video.
    service->Show("rewardedVideo");
    EXPECT_EQ(Run(0.25f),
              (Heard{"ready:rewardedVideo", "start:rewardedVideo", "error:Show 'rewardedVideo' refused: an ad is already showing"}));
}

TEST_F(SimulatedAdsServiceTest, AListenerAskingAgainAtOnceIsHeardOnceADeliveryNotInALoop) {
    Make({{"readyAfter", {{"rewardedVideo", nullptr}}}});
    // The hook asks again while a report is being delivered. The new failure has to wait for the
    // next delivery, otherwise one Advance would never return.
    listener.onFinish = [&](ShowResult) { service->Show("rewardedVideo"); };
    service->Show("rewardedVideo");
    for (int frame = 1; frame <= 3; ++frame) {
        service->Advance(0.016f);
        // Nothing clears the list here, so one report per frame gives sizes 1, 2 and 3.
        EXPECT_EQ(listener.heard.size(), static_cast<std::size_t>(frame));
    }
}

TEST_F(SimulatedAdsServiceTest, ByHandAVideoWaitsOnScreenUntilFinishedWithTheGivenResult) {
    // With videoSeconds null, time alone does not end a video.
    Make({{"readyAfter", {{"rewardedVideo", 0.0}, {"bannerAd", nullptr}}}, {"videoSeconds", nullptr}, {"results", {"Finished"}}});
    Run(0.25f);
    EXPECT_FALSE(service->FinishVideo(ShowResult::Skipped)) << "nothing is on screen";
    service->Show("rewardedVideo");
    EXPECT_EQ(Run(60.f), Heard{"start:rewardedVideo"});
    EXPECT_TRUE(service->FinishVideo(ShowResult::Skipped));
    // Delivers the queued finish without advancing the clock. The result passed to FinishVideo
    // wins over the scripted Finished.
    service->DeliverReports();
    EXPECT_EQ(listener.heard.back(), "finish:rewardedVideo:Skipped");
}

TEST_F(SimulatedAdsServiceTest, ABadGameIdIsReportedAndNothingEverGetsReady) {
    service = std::make_unique<SimulatedAdsService>();
    service->AddListener(&listener);
    service->Initialize("", false);
    service->Initialize("1234567", false);  // later calls do no harm, and no good
    // Run clears the list first, so the error it returns was still queued from Initialize. The
    // second Initialize adds no report and starts no loading.
    EXPECT_EQ(Run(5.f), Heard{"error:Initialization failed: '' is not a game id"});
    EXPECT_FALSE(service->IsReady("rewardedVideo"));
}

TEST_F(SimulatedAdsServiceTest, TheBannerShowsOnlyWhenLoadedAndAHideKeepsItLoaded) {
    Make({{"readyAfter", {{"bannerAd", 1.0}}}});
    service->SetBannerPosition(BannerPosition::BottomCenter);
    service->ShowBanner("bannerAd");
    // Refused at time 0, since loading takes 1 s. The refusal is an error report, not an
    // exception.
    EXPECT_EQ(Run(0.25f), Heard{"error:Banner 'bannerAd' is not ready"});
    EXPECT_FALSE(service->bannerVisible());
    // Brings the clock to 1.25 s, past the loading time.
    Run(1.f);
    service->ShowBanner("bannerAd");
    EXPECT_TRUE(service->bannerVisible());
    service->HideBanner(false);
    EXPECT_FALSE(service->bannerVisible());
    EXPECT_TRUE(service->IsReady("bannerAd"));
    // Passing true also unloads the banner, so it is no longer ready.
    service->HideBanner(true);
    EXPECT_FALSE(service->IsReady("bannerAd"));
}

}  // namespace
}  // namespace adsclient
