#include "platform/framework/environment/EnvironmentTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/environment/Bomb.h"
#include "platform/framework/environment/MovingPlatform.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace framework {

void RegisterEnvironmentTypes(engine::ComponentRegistry& registry) {
    registry.Add<MovingPlatform>("MovingPlatform");
    registry.Add<Bomb>("Bomb");
}

}  // namespace framework
