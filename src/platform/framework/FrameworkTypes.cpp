/*
 * Bundles the registrations of the framework's modules into two calls, one for component types and
 * one for scenario steps, so that a caller need not know the modules. The two calls share no
 * state; each just passes its registry on to the modules in turn.
 */
#include "platform/framework/FrameworkTypes.h"

#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/ai/AIScenarioSteps.h"
#include "platform/framework/ai/AITypes.h"
#include "platform/framework/characters/CharacterTypes.h"
#include "platform/framework/environment/EnvironmentTypes.h"
#include "platform/framework/events/EventTrace.h"
#include "platform/framework/health/HealthScenarioSteps.h"
#include "platform/framework/managers/ManagerTypes.h"
#include "platform/framework/sound/SoundScenarioSteps.h"
#include "platform/framework/spawning/SpawningTypes.h"
#include "platform/framework/weapons/WeaponTypes.h"

namespace framework {

// A module with its own registration function needs a line here, or its components stay unknown to
// callers that rely on this bundle.
void RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
    RegisterSpawningTypes(registry);
    RegisterManagerTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterAITypes(registry);
    RegisterWeaponTypes(registry);
    RegisterEnvironmentTypes(registry);
}

// The "tap" and "pointer" steps belong to the engine and are registered by
// engine::RegisterUIScenarioSteps, not here.
void RegisterFrameworkScenarioSteps(engine::ScenarioExtensions& extensions) {
    RegisterEventTrace(extensions);
    RegisterHealthScenarioSteps(extensions);
    RegisterAIScenarioSteps(extensions);
    RegisterSoundScenarioSteps(extensions);
}

}  // namespace framework
