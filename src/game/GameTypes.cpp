#include "game/GameTypes.h"

#include "platform/engine/scenario/EngineScenarioSteps.h"
#include "platform/framework/FrameworkTypes.h"

namespace brontovex {

void RegisterAllTypes(engine::ComponentRegistry& registry) {
    framework::RegisterFrameworkTypes(registry);
}

void RegisterAllScenarioSteps(engine::ScenarioExtensions& extensions) {
    engine::RegisterEngineScenarioSteps(extensions);
    framework::RegisterFrameworkScenarioSteps(extensions);
}

}  // namespace brontovex
