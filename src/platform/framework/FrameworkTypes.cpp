#include "platform/framework/FrameworkTypes.h"

#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/EventTrace.h"

namespace framework {

void RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
    registry.Add<Character>("Character");
}

void RegisterFrameworkScenarioSteps(engine::ScenarioExtensions& extensions) {
    RegisterEventTrace(extensions);
}

}  // namespace framework
