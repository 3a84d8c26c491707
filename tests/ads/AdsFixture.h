#pragma once

#include <memory>
#include <string>

#include "ads/AdsConfigs.h"
#include "ads/RewardedVideoRetry.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"
#include "progress/BrontovexProgressManagerFixture.h"

namespace brontovex {

// The progress scenes of BrontovexProgressManagerFixture with a simulated advertising service
// installed for the test and the game id set.
class AdsFixture : public BrontovexProgressManagerFixture {
protected:
    AdsFixture() {
        AdsConfigs::SetGameId("1234567");
        RewardedVideoRetry::Reset();
        UseAds(R"({})");
    }
    ~AdsFixture() override { adsclient::Advertisement::UseService(nullptr); }

    void UseAds(const std::string& settings) {
        auto installed =
            std::make_unique<adsclient::SimulatedAdsService>(adsclient::SimulatedAdsSettings::FromJson(nlohmann::json::parse(settings)));
        ads = installed.get();
        adsclient::Advertisement::UseService(std::move(installed));
    }

    adsclient::SimulatedAdsService* ads = nullptr;
};

}  // namespace brontovex
