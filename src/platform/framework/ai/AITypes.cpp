/*
 * Ties the AI component classes to the type names under which scene data and lookups by name find
 * them. One function adds the brain, the bases for actions and decisions, their concrete classes
 * and the walker to the registry it is given.
 */
#include "platform/framework/ai/AITypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/ai/AIActionDoNothing.h"
#include "platform/framework/ai/AIActionFlyTowardsTarget.h"
#include "platform/framework/ai/AIActionMoveTowardsTarget.h"
#include "platform/framework/ai/AIActionPatrol.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/ai/AIDecisionDetectTargetLine.h"
#include "platform/framework/ai/AIDecisionDetectTargetRadius.h"
#include "platform/framework/ai/AIDecisionDistanceToTarget.h"
#include "platform/framework/ai/AIDecisionHealth.h"
#include "platform/framework/ai/AIDecisionNextFrame.h"
#include "platform/framework/ai/AIDecisionTimeInState.h"
#include "platform/framework/ai/AIWalk.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterFly.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"

namespace framework {

void RegisterAITypes(engine::ComponentRegistry& registry) {
    // The two bases go in first, so the names "AIAction" and "AIDecision" are already registered
    // when the concrete types below refer to them.
    registry.Add<AIAction>("AIAction");
    registry.Add<AIDecision>("AIDecision");
    // The scenario steps resolve a brain by this exact string and then cast the result to AIBrain,
    // so the name and the class must stay paired.
    registry.Add<AIBrain>("AIBrain");
    registry.Add<AIActionDoNothing>("AIActionDoNothing", "AIAction");
    registry.Add<AIActionPatrol>("AIActionPatrol", "AIAction");
    registry.Add<AIActionMoveTowardsTarget>("AIActionMoveTowardsTarget", "AIAction");
    registry.Add<AIActionFlyTowardsTarget>("AIActionFlyTowardsTarget", "AIAction");
    registry.Add<AIDecisionDetectTargetRadius>("AIDecisionDetectTargetRadius", "AIDecision");
    registry.Add<AIDecisionDetectTargetLine>("AIDecisionDetectTargetLine", "AIDecision");
    registry.Add<AIDecisionDistanceToTarget>("AIDecisionDistanceToTarget", "AIDecision");
    registry.Add<AIDecisionTimeInState>("AIDecisionTimeInState", "AIDecision");
    registry.Add<AIDecisionHealth>("AIDecisionHealth", "AIDecision");
    registry.Add<AIDecisionNextFrame>("AIDecisionNextFrame", "AIDecision");
    // Takes no base name: the walker derives straight from engine::Behaviour and is neither an
    // action nor a decision of a brain.
    registry.Add<AIWalk>("AIWalk");
}

}  // namespace framework
