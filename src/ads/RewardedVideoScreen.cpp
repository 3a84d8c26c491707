/*
 * Mirrors the video that the simulated advertising service has on screen into the UI. Update polls
 * VideoOnScreen and derives everything from that one snapshot: a countdown while there is no
 * result, a skip button after a delay, the outcome text once a result exists. Skip only passes the
 * press to the service, so its effect appears when a later Update reads the new state.
 */
#include "ads/RewardedVideoScreen.h"

#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace brontovex {

namespace {

// Null when the installed service is of another kind; Update then hides the screen as if no video
// were playing, and Skip does nothing.
adsclient::SimulatedAdsService* Simulated() { return dynamic_cast<adsclient::SimulatedAdsService*>(&adsclient::Advertisement::Service()); }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

const char* ResultText(adsclient::ShowResult result) {
    switch (result) {
        case adsclient::ShowResult::Finished:
            return "WATCHED! YOU START WITH A SHIELD";
        case adsclient::ShowResult::Skipped:
            return "SKIPPED: NO SHIELD THIS TIME";
        case adsclient::ShowResult::Failed:
            break;
    }
    return "THE VIDEO DID NOT PLAY";
}

}  // namespace

void RewardedVideoScreen::Update() {
    const adsclient::SimulatedAdsService* service = Simulated();
    const std::optional<adsclient::SimulatedAdsService::OnScreen> video = service ? service->VideoOnScreen() : std::nullopt;
    SetActive(Screen.get(), video.has_value());
    if (!video) {
        // Forgetting both flags here makes the next video select its own object again.
        skipOffered_ = selectedHere_ = false;
        return;
    }
    const bool playing = !video->result;
    if (engine::UIText* countdown = Countdown.get()) {
        SetActive(&countdown->gameObject(), playing);
        // Rounded up, so 2.1 seconds left reads 3 and 0 shows only when no time remains.
        countdown->text = video->secondsLeft ? "THE VIDEO ENDS IN " + std::to_string(static_cast<int>(std::ceil(*video->secondsLeft)))
                                             : std::string("THE VIDEO IS PLAYING");
    }
    const bool offerSkip = playing && video->secondsShown >= SkipAfterSeconds;
    SetActive(SkipButton.get(), offerSkip);
    // The selection keeps to this screen: on SKIP once it shows, else on nothing to press.
    if (offerSkip != skipOffered_ || !selectedHere_)
        if (engine::EventSystem* events = engine::EventSystem::Current()) {
            events->SetSelectedGameObject(offerSkip ? SkipButton.get() : Screen.get());
            // Set only after a selection was made, so an opening frame without a current event
            // system is tried again on the next one.
            selectedHere_ = true;
        }
    skipOffered_ = offerSkip;
    if (engine::UIText* result = Result.get()) {
        SetActive(&result->gameObject(), !playing);
        if (video->result) result->text = ResultText(*video->result);
    }
}

void RewardedVideoScreen::Skip() {
    if (adsclient::SimulatedAdsService* service = Simulated()) service->SkipVideo();
}

}  // namespace brontovex
