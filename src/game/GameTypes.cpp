#include "game/GameTypes.h"

#include "abilities/AbilityTypes.h"
#include "ads/ProgressAndAdsTypes.h"
#include "engagement/EngagementTypes.h"
#include "flow/FlowTypes.h"
#include "game/DemoHero.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/input/InputScenarioSteps.h"
#include "platform/engine/scenario/EngineScenarioSteps.h"
#include "platform/framework/FrameworkTypes.h"

namespace brontovex {

void RegisterAllTypes(engine::ComponentRegistry& registry) {
    framework::RegisterFrameworkTypes(registry);
    RegisterAbilityTypes(registry);
    RegisterEngagementTypes(registry);
    RegisterFlowTypes(registry);
    RegisterProgressAndAdsTypes(registry);
    registry.Add<DemoHero>("DemoHero");
}

void RegisterAllScenarioSteps(engine::ScenarioExtensions& extensions) {
    engine::RegisterEngineScenarioSteps(extensions);
    engine::RegisterInputScenarioSteps(extensions);
    framework::RegisterFrameworkScenarioSteps(extensions);
    RegisterProgressAndAdsScenarioSteps(extensions);
}

}  // namespace brontovex
