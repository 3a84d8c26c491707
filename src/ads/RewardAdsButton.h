#pragma once

#include "platform/framework/ui/TouchButton.h"
#include "platform/packages/ads/AdsListener.h"

namespace brontovex {

// A touch button that becomes usable when the service reports the rewarded video ready, and
// that handles the end of a rewarded video like InitializeAdsScript. What its press does is
// scene data.
class RewardAdsButton : public framework::TouchButton, public adsclient::AdsListener {
public:
    // The button's own initialisation, then listens to the service and initialises it.
    void Initialization() override;
    // Does nothing: the button keeps the state it had when it was disabled.
    void OnEnable() override {}

    // Enables the button for "rewardedVideo"; other placements are ignored.
    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placementId) override;
    void OnAdsDidFinish(const std::string& placementId, adsclient::ShowResult showResult) override;
};

}  // namespace brontovex
