/*
 * Passes the service's reports on to AdStateMachine and keeps no state of its own. Ready and start
 * reports are ignored. The placement id of a finish report is not looked at, so the end of a video
 * on any placement changes the ad state.
 */
#include "ads/InitializeAdsScript.h"

#include "ads/AdStateMachine.h"
#include "ads/AdsConfigs.h"
#include "platform/packages/ads/Advertisement.h"

namespace brontovex {

void InitializeAdsScript::Start() {
    adsclient::Advertisement::Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
    adsclient::Advertisement::AddListener(this);
}

void InitializeAdsScript::OnAdsReady(const std::string& /*placementId*/) {}

void InitializeAdsScript::OnAdsDidError(const std::string& message) { AdStateMachine::LogAdError(*this, message); }

void InitializeAdsScript::OnAdsDidStart(const std::string& /*placementId*/) {}

void InitializeAdsScript::OnAdsDidFinish(const std::string& /*placementId*/, adsclient::ShowResult showResult) {
    AdStateMachine::OnRewardedVideoFinished(*this, showResult);
}

}  // namespace brontovex
