/*
 * Simulates ad loading and playback on a clock that moves forward only in Advance. Calls such as
 * Show change the placements or the video at once but only queue their reports in pending_. Each
 * Advance adds the frame's time, makes due placements ready, closes or ends a due video, and then
 * delivers the queue. A video that ends starts its placement loading again, which begins the next
 * cycle.
 */
#include "platform/packages/ads/SimulatedAdsService.h"

#include <algorithm>

#include "platform/engine/core/StepGuard.h"
#include "platform/packages/ads/AdsListener.h"

namespace adsclient {

namespace {

// The empty check is needed because all_of is true for an empty range.
bool IsGameId(const std::string& gameId) {
    return !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SimulatedAdsService::SimulatedAdsService(SimulatedAdsSettings settings) : settings_(std::move(settings)) {}

// A refused game id also uses up the one initialization: later calls return at once, and no
// placement starts loading here.
void SimulatedAdsService::Initialize(const std::string& gameId, bool /*testMode*/) {
    if (initialized_) return;
    initialized_ = true;
    if (!IsGameId(gameId)) {
        failedToInitialize_ = true;
        pending_.push_back({ReportKind::Error, "Initialization failed: '" + gameId + "' is not a game id"});
        return;
    }
    for (const auto& [placementId, seconds] : settings_.readyAfter) StartLoading(placementId);
}

void SimulatedAdsService::AddListener(AdsListener* listener) {
    // A second registration is ignored, so a listener added twice still hears each report once.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void SimulatedAdsService::RemoveListener(AdsListener* listener) { std::erase(listeners_, listener); }

bool SimulatedAdsService::IsReady(const std::string& placementId) const {
    const auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.ready;
}

void SimulatedAdsService::Show(const std::string& placementId) {
    // Refused and failed shows count too.
    ++showRequests_;
    if (showing_) {
        pending_.push_back({ReportKind::Error, "Show '" + placementId + "' refused: an ad is already showing"});
        return;
    }
    // Neither this case nor the refusal above takes an entry from the scripted results. This one
    // sends a Finish with no Start before it.
    if (!IsReady(placementId)) {
        pending_.push_back({ReportKind::Finish, placementId, ShowResult::Failed});
        return;
    }
    // Showing uses up the loaded ad whatever the result, so even a Failed show has to load again.
    placements_[placementId].ready = false;
    const ShowResult result = NextResult();
    if (result == ShowResult::Failed) {
        pending_.push_back({ReportKind::Finish, placementId, ShowResult::Failed});
        StartLoading(placementId);
        return;
    }
    std::optional<double> endsAt;
    if (settings_.videoSeconds) endsAt = clock_ + *settings_.videoSeconds;
    showing_ = Video{placementId, result, endsAt, clock_, std::nullopt};
    pending_.push_back({ReportKind::Start, placementId});
}

void SimulatedAdsService::ShowBanner(const std::string& placementId) {
    if (!IsReady(placementId)) {
        pending_.push_back({ReportKind::Error, "Banner '" + placementId + "' is not ready"});
        return;
    }
    bannerVisible_ = true;
    // Kept after HideBanner, so a later hide with destroy can still unload a banner that is
    // already hidden.
    bannerPlacement_ = placementId;
}

void SimulatedAdsService::HideBanner(bool destroy) {
    bannerVisible_ = false;
    if (!destroy || bannerPlacement_.empty()) return;
    placements_[bannerPlacement_].ready = false;
    StartLoading(bannerPlacement_);
}

// State changes come before delivery, so a Ready or Finish that falls due is heard in the same
// Advance.
void SimulatedAdsService::Advance(float unscaledSeconds) {
    clock_ += unscaledSeconds;
    for (auto& [placementId, placement] : placements_)
        if (placement.readyAt && *placement.readyAt <= clock_) {
            placement.readyAt.reset();
            placement.ready = true;
            pending_.push_back({ReportKind::Ready, placementId});
        }
    // Without the reportAt test, every frame past endsAt would push the report time further on and
    // the result would never be reported. With 5 video seconds and 2 result seconds, a video shown
    // at 1 closes when the clock reaches 6 and is reported at 8.
    if (showing_ && !showing_->reportAt && showing_->endsAt && *showing_->endsAt <= clock_) CloseVideo(showing_->result);
    if (showing_ && showing_->reportAt && *showing_->reportAt <= clock_) EndVideo(showing_->result);
    DeliverReports();
}

void SimulatedAdsService::MakeReady(const std::string& placementId) {
    Placement& placement = placements_[placementId];
    // Cancels a load still under way, which would otherwise report Ready a second time.
    placement.readyAt.reset();
    placement.ready = true;
    pending_.push_back({ReportKind::Ready, placementId});
}

// Skips the result display even when resultSeconds is set; the Finish report still waits for the
// next delivery.
bool SimulatedAdsService::FinishVideo(ShowResult result) {
    if (!showing_) return false;
    EndVideo(result);
    return true;
}

bool SimulatedAdsService::SkipVideo() {
    // Once a result is on screen a skip is refused, so it can neither change that result nor
    // restart its delay.
    if (!showing_ || showing_->reportAt) return false;
    CloseVideo(ShowResult::Skipped);
    return true;
}

std::optional<SimulatedAdsService::OnScreen> SimulatedAdsService::VideoOnScreen() const {
    if (!showing_) return std::nullopt;
    OnScreen on{showing_->placementId, clock_ - showing_->shownAt, std::nullopt, std::nullopt};
    if (showing_->reportAt) on.result = showing_->result;
    else if (showing_->endsAt) on.secondsLeft = std::max(0.0, *showing_->endsAt - clock_);
    return on;
}

void SimulatedAdsService::ReportError(const std::string& message) { pending_.push_back({ReportKind::Error, message}); }

void SimulatedAdsService::DeliverReports() {
    // Emptying the queue first lets callbacks add reports without disturbing this loop.
    const std::vector<Report> reports = std::exchange(pending_, {});
    for (const Report& report : reports) {
        // A listener destroyed by an earlier report of this delivery has left listeners_.
        const std::vector<AdsListener*> snapshot = listeners_;
        // Walking the copy keeps the iteration valid when a callback adds or removes listeners. A
        // listener added during a report hears from the next report on.
        for (AdsListener* listener : snapshot)
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
                engine::Guarded([&] { Deliver(report, *listener); });
    }
}

nlohmann::json SimulatedAdsService::Describe() const {
    nlohmann::json ready = nlohmann::json::object();
    for (const auto& [placementId, placement] : placements_) ready[placementId] = placement.ready;
    // False after a refused game id, unlike initialized(), which then returns true.
    return {{"initialized", initialized_ && !failedToInitialize_},
            {"ready", ready},
            {"showing", showing_ ? nlohmann::json(showing_->placementId) : nlohmann::json(nullptr)},
            {"showRequests", showRequests_},
            {"banner", {{"visible", bannerVisible_}, {"position", std::string(engine::EnumName(bannerPosition_))}}}};
}

// Counts from the current clock and replaces a load already running. A placement with no time set
// is left as it is.
void SimulatedAdsService::StartLoading(const std::string& placementId) {
    const auto setting = settings_.readyAfter.find(placementId);
    if (setting == settings_.readyAfter.end() || !setting->second) return;
    placements_[placementId].readyAt = clock_ + *setting->second;
}

void SimulatedAdsService::EndVideo(ShowResult result) {
    // Copied first, because the reset destroys the video that holds the id. A video must be
    // showing when this is called.
    const std::string placementId = showing_->placementId;
    showing_.reset();
    pending_.push_back({ReportKind::Finish, placementId, result});
    StartLoading(placementId);
}

void SimulatedAdsService::CloseVideo(ShowResult result) {
    if (settings_.resultSeconds <= 0.f) {
        EndVideo(result);
        return;
    }
    showing_->result = result;
    showing_->reportAt = clock_ + settings_.resultSeconds;
}

ShowResult SimulatedAdsService::NextResult() {
    if (settings_.results.empty()) return ShowResult::Finished;
    // The index stops at the last entry: with Finished, Skipped, the third show uses min(2, 1) = 1
    // and is Skipped again. The empty case returns earlier because size() - 1 would wrap around.
    const ShowResult result = settings_.results[std::min(nextResult_, settings_.results.size() - 1)];
    ++nextResult_;
    return result;
}

// The report's text is the message for an Error and the placement id for the other kinds.
void SimulatedAdsService::Deliver(const Report& report, AdsListener& listener) const {
    switch (report.kind) {
        case ReportKind::Ready:
            listener.OnAdsReady(report.text);
            break;
        case ReportKind::Error:
            listener.OnAdsDidError(report.text);
            break;
        case ReportKind::Start:
            listener.OnAdsDidStart(report.text);
            break;
        case ReportKind::Finish:
            listener.OnAdsDidFinish(report.text, report.result);
            break;
    }
}

}  // namespace adsclient
