#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace brontovex {

// Shows the banner once the service has one ready, and hides it when disabled.
class BannerAds : public engine::Behaviour {
public:
    BannerAds() { DeclareNoFrameSteps(); }

    // Initialises the service, then starts ShowBannerWhenReady.
    void Start() override;
    // Hides the banner (AdsConfigs::DisableBannerAd).
    void OnDisable() override;

    // Every 0.5 seconds of game time until "bannerAd" is ready; then shows it at the bottom
    // centre and ends.
    engine::Routine ShowBannerWhenReady();
};

}  // namespace brontovex
