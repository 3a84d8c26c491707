#include "platform/framework/health/HealthTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace framework {

void RegisterHealthTypes(engine::ComponentRegistry& registry) {
    registry.Add<Health>("Health");
    registry.Add<DamageOnTouch>("DamageOnTouch");
}

}  // namespace framework
