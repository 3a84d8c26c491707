#include "game/GameTypes.h"

#include "abilities/AbilityTypes.h"
#include "ai/AITypes.h"
#include "ads/ProgressAndAdsTypes.h"
#include "engagement/EngagementTypes.h"
#include "flow/FlowTypes.h"
#include "platform/engine/input/InputScenarioSteps.h"
#include "platform/engine/scenario/EngineScenarioSteps.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/packages/aigraph/AIGraphTypes.h"
#include "setpieces/SetPieceTypes.h"
#include "spawners/BossFightTypes.h"

namespace brontovex {

void RegisterAllTypes(engine::ComponentRegistry& registry) {
    framework::RegisterFrameworkTypes(registry);
    aigraph::RegisterAIGraphTypes(registry);
    RegisterAbilityTypes(registry);
    RegisterAITypes(registry);
    RegisterEngagementTypes(registry);
    RegisterFlowTypes(registry);
    RegisterProgressAndAdsTypes(registry);
    RegisterSetPieceTypes(registry);
    RegisterBossFightTypes(registry);
}

void RegisterAllScenarioSteps(engine::ScenarioExtensions& extensions) {
    engine::RegisterEngineScenarioSteps(extensions);
    engine::RegisterInputScenarioSteps(extensions);
    framework::RegisterFrameworkScenarioSteps(extensions);
    RegisterProgressAndAdsScenarioSteps(extensions);
}

}  // namespace brontovex
