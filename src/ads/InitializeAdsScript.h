#pragma once

#include "platform/engine/core/Component.h"
#include "platform/packages/ads/AdsListener.h"

namespace brontovex {

// Initialises the advertising service when its scene starts and handles the end of a rewarded
// video: the ad state, a save and the continue (AdStateMachine).
class InitializeAdsScript : public engine::Behaviour, public adsclient::AdsListener {
public:
    InitializeAdsScript() { DeclareNoFrameSteps(); }

    // Initialises the service with the game id and test mode, then listens to it.
    void Start() override;

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placementId) override;
    void OnAdsDidFinish(const std::string& placementId, adsclient::ShowResult showResult) override;
};

}  // namespace brontovex
