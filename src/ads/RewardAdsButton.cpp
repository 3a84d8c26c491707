/*
 * Makes a touch button follow the service's reports: the rewarded video being ready enables it,
 * and the end of a video goes to AdStateMachine.
 */
#include "ads/RewardAdsButton.h"

#include "ads/AdStateMachine.h"
#include "ads/AdsConfigs.h"
#include "platform/packages/ads/Advertisement.h"

namespace brontovex {

void RewardAdsButton::Initialization() {
    TouchButton::Initialization();
    // Listening starts before Initialize, so a ready report sent during that call already reaches
    // the button. The base set-up has run by then, so EnableButton does not act on an unprepared
    // button.
    adsclient::Advertisement::AddListener(this);
    adsclient::Advertisement::Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
}

void RewardAdsButton::OnAdsReady(const std::string& placementId) {
    if (placementId == AdsConfigs::RewardedVideoId) EnableButton();
}

void RewardAdsButton::OnAdsDidError(const std::string& message) { AdStateMachine::LogAdError(*this, message); }

void RewardAdsButton::OnAdsDidStart(const std::string& /*placementId*/) {}

void RewardAdsButton::OnAdsDidFinish(const std::string& /*placementId*/, adsclient::ShowResult showResult) {
    AdStateMachine::OnRewardedVideoFinished(*this, showResult);
}

}  // namespace brontovex
