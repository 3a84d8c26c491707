/*
 * Passes one registry or one set of scenario extensions on to the registration functions of the
 * framework, the packages and the game's own subsystems, so that a caller needs to know none of
 * them. Both functions hand their argument along by reference and keep no state of their own.
 * Including a subsystem's header is not enough: without a call below, its types or steps are not
 * added through these functions.
 */
#include "game/GameTypes.h"

#include "abilities/AbilityTypes.h"
#include "ads/ProgressAndAdsTypes.h"
#include "ai/AITypes.h"
#include "camera/CameraTypes.h"
#include "engagement/EngagementTypes.h"
#include "flow/FlowTypes.h"
#include "platform/engine/input/InputScenarioSteps.h"
#include "platform/engine/scenario/EngineScenarioSteps.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/ui/UIScenarioSteps.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/packages/aigraph/AIGraphTypes.h"
#include "platform/packages/camerarig/CameraRigTypes.h"
#include "platform/packages/joystick/JoystickTypes.h"
#include "setpieces/FeedbackTriggerTypes.h"
#include "setpieces/MusicTypes.h"
#include "setpieces/SetPieceTypes.h"
#include "spawners/BossFightTypes.h"
#include "spawners/TrapTypes.h"

namespace brontovex {

// If one call throws, the registrations made before it stay in the registry, as nothing here takes
// them back.
void RegisterAllTypes(engine::ComponentRegistry& registry) {
    framework::RegisterFrameworkTypes(registry);
    aigraph::RegisterAIGraphTypes(registry);
    camerarig::RegisterCameraRigTypes(registry);
    RegisterAbilityTypes(registry);
    RegisterAITypes(registry);
    RegisterCameraTypes(registry);
    RegisterEngagementTypes(registry);
    RegisterFlowTypes(registry);
    RegisterProgressAndAdsTypes(registry);
    RegisterSetPieceTypes(registry);
    RegisterBossFightTypes(registry);
    RegisterTrapTypes(registry);
    RegisterFeedbackTriggerTypes(registry);
    RegisterMusicTypes(registry);
    joystick::RegisterJoystickTypes(registry);
}

// A shorter list than the types have, since a subsystem may bring components without any step
// kinds. The engine's own steps, input and UI included, join here although no engine call stands
// among the types above.
void RegisterAllScenarioSteps(engine::ScenarioExtensions& extensions) {
    engine::RegisterEngineScenarioSteps(extensions);
    engine::RegisterInputScenarioSteps(extensions);
    engine::RegisterUIScenarioSteps(extensions);
    framework::RegisterFrameworkScenarioSteps(extensions);
    RegisterProgressAndAdsScenarioSteps(extensions);
}

}  // namespace brontovex
