#include "ads/ProgressAndAdsTypes.h"

#include "ads/AdsScenarioSteps.h"
#include "ads/BannerAds.h"
#include "ads/InitializeAdsScript.h"
#include "ads/RewardAdsButton.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "progress/BrontovexProgressManager.h"
#include "progress/ProgressScenarioSteps.h"

namespace brontovex {

void RegisterProgressAndAdsTypes(engine::ComponentRegistry& registry) {
    registry.Add<BrontovexProgressManager>("BrontovexProgressManager");
    registry.Add<InitializeAdsScript>("InitializeAdsScript");
    registry.Add<RewardAdsButton>("RewardAdsButton", "TouchButton");
    registry.Add<BannerAds>("BannerAds");
}

void RegisterProgressAndAdsScenarioSteps(engine::ScenarioExtensions& extensions) {
    RegisterProgressScenarioSteps(extensions);
    RegisterAdsScenarioSteps(extensions);
}

}  // namespace brontovex
