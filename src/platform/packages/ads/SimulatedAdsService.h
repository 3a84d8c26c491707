#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/ads/AdsService.h"
#include "platform/packages/ads/SimulatedAdsSettings.h"

namespace adsclient {

// An advertising service that runs on the device, for headless runs, tests and scenarios: its
// placements become ready, its videos play and end as its settings say, counted in the real
// time it is advanced by. Reports wait for the next Advance (or DeliverReports); a report
// raised while reports are being delivered waits for the delivery after, so a listener that
// asks again at once cannot hold up the frame.
class SimulatedAdsService final : public AdsService {
public:
    explicit SimulatedAdsService(SimulatedAdsSettings settings = {});

    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(AdsListener* listener) override;
    void RemoveListener(AdsListener* listener) override;
    bool IsReady(const std::string& placementId) const override;
    bool IsShowing() const override { return showing_.has_value(); }
    void Show(const std::string& placementId) override;
    void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(bool destroy) override;
    void Advance(float unscaledSeconds) override;

    // Scripted control: the placement is ready now (reported on delivery).
    void MakeReady(const std::string& placementId);
    // Ends the video on screen now with this result; false when none is showing.
    bool FinishVideo(ShowResult result);
    // The player skips the video on screen: it shows the Skipped result, then ends as it would
    // have; false when no video is playing.
    bool SkipVideo();

    // The video on screen as the player sees it.
    struct OnScreen {
        std::string placementId;
        double secondsShown = 0.0;
        // Until the video ends by itself; none when it plays until finished by hand.
        std::optional<double> secondsLeft;
        // Once it ended or was skipped: the result it shows before it is reported.
        std::optional<ShowResult> result;
    };
    std::optional<OnScreen> VideoOnScreen() const;
    // Reports an error to the listeners.
    void ReportError(const std::string& message);
    // Delivers the reports raised so far.
    void DeliverReports();

    bool initialized() const { return initialized_; }
    std::size_t showRequests() const { return showRequests_; }
    bool bannerVisible() const { return bannerVisible_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Everything above as one object, for scenario prints.
    nlohmann::json Describe() const;

private:
    enum class ReportKind { Ready, Error, Start, Finish };
    struct Report {
        ReportKind kind;
        std::string text;
        ShowResult result = ShowResult::Failed;
    };
    struct Placement {
        bool ready = false;
        std::optional<double> readyAt;
    };
    struct Video {
        std::string placementId;
        ShowResult result;
        std::optional<double> endsAt;
        double shownAt = 0.0;
        // While its result shows: when it is reported.
        std::optional<double> reportAt;
    };

    void StartLoading(const std::string& placementId);
    void EndVideo(ShowResult result);
    // The result on screen for resultSeconds, then EndVideo.
    void CloseVideo(ShowResult result);
    ShowResult NextResult();
    void Deliver(const Report& report, AdsListener& listener) const;

    SimulatedAdsSettings settings_;
    bool initialized_ = false;
    bool failedToInitialize_ = false;
    double clock_ = 0.0;
    std::map<std::string, Placement> placements_;
    std::optional<Video> showing_;
    std::size_t nextResult_ = 0;
    std::size_t showRequests_ = 0;
    bool bannerVisible_ = false;
    std::string bannerPlacement_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    std::vector<AdsListener*> listeners_;
    std::vector<Report> pending_;
};

}  // namespace adsclient
