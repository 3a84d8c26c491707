/*
 * Connects the progress and advertising code to the engine. One function enters component classes
 * in a registry under their scene-data names, the other hands the scenario extensions to the
 * progress half and then the ads half. Neither keeps state of its own.
 */
#include "ads/ProgressAndAdsTypes.h"

#include "ads/AdsScenarioSteps.h"
#include "ads/BannerAds.h"
#include "ads/InitializeAdsScript.h"
#include "ads/RewardAdsButton.h"
#include "ads/RewardedVideoScreen.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "progress/BrontovexAdventureLevel.h"
#include "progress/BrontovexLevelSelector.h"
#include "progress/BrontovexProgressManager.h"
#include "progress/BrontovexStar.h"
#include "progress/ContinueButton.h"
#include "progress/DisableIfLastLIfe.h"
#include "progress/ProgressScenarioSteps.h"

namespace brontovex {

void RegisterProgressAndAdsTypes(engine::ComponentRegistry& registry) {
    registry.Add<BrontovexProgressManager>("BrontovexProgressManager");
    registry.Add<InitializeAdsScript>("InitializeAdsScript");
    // The second string names the base type, here framework::TouchButton, so it must follow a
    // change of base class.
    registry.Add<RewardAdsButton>("RewardAdsButton", "TouchButton");
    registry.Add<BannerAds>("BannerAds");
    registry.Add<RewardedVideoScreen>("RewardedVideoScreen");
    registry.Add<BrontovexLevelSelector>("BrontovexLevelSelector", "LevelSelector");
    registry.Add<ContinueButton>("ContinueButton");
    registry.Add<DisableIfLastLIfe>("DisableIfLastLIfe");
    registry.Add<BrontovexStar>("BrontovexStar", "Star");
    registry.Add<BrontovexAdventureLevel>("BrontovexAdventureLevel");
}

void RegisterProgressAndAdsScenarioSteps(engine::ScenarioExtensions& extensions) {
    RegisterProgressScenarioSteps(extensions);
    RegisterAdsScenarioSteps(extensions);
}

}  // namespace brontovex
