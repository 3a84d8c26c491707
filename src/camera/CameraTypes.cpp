/*
 * Adds the three camera components to the component registry, each under its class name.
 * JumperCheckOneWayPlatform also passes "Jumper", the name of the framework class it derives from.
 */
#include "camera/CameraTypes.h"

#include "camera/CameraManager.h"
#include "camera/JumperCheckOneWayPlatform.h"
#include "camera/LevelBackgroundCameraSupport.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {

void RegisterCameraTypes(engine::ComponentRegistry& registry) {
    registry.Add<CameraManager>("CameraManager");
    registry.Add<LevelBackgroundCameraSupport>("LevelBackgroundCameraSupport");
    registry.Add<JumperCheckOneWayPlatform>("JumperCheckOneWayPlatform", "Jumper");
}

}  // namespace brontovex
