#include "ai/AITypes.h"

#include "ai/AIActionFlyLeft.h"
#include "ai/AIActionFlyLeftNode.h"
#include "ai/AIActionFlyTowardsTargetForceAssignTarget.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTargetNode.h"
#include "ai/AIActionMoveTowardsTargetWithNewSpeed.h"
#include "ai/AIActionRunLeft.h"
#include "ai/AIActionRunLeftNode.h"
#include "ai/AIActionRunTowardsTarget.h"
#include "ai/AIActionSetNewFlightSpeed.h"
#include "ai/AIActionSetNewFlySpeedNode.h"
#include "ai/AIActionStopChasing.h"
#include "ai/AIDash.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterFly.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterRun.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace brontovex {

void RegisterAITypes(engine::ComponentRegistry& registry) {
    registry.Add<AIActionRunLeft>("AIActionRunLeft", "AIAction");
    registry.Add<AIActionFlyLeft>("AIActionFlyLeft", "AIAction");
    registry.Add<AIActionRunTowardsTarget>("AIActionRunTowardsTarget", "AIActionMoveTowardsTarget");
    registry.Add<AIActionMoveTowardsTargetWithNewSpeed>("AIActionMoveTowardsTargetWithNewSpeed", "AIActionMoveTowardsTarget");
    registry.Add<AIActionMoveTowardsTargetForceAssignTarget>("AIActionMoveTowardsTargetForceAssignTarget", "AIActionMoveTowardsTarget");
    registry.Add<AIActionFlyTowardsTargetForceAssignTarget>("AIActionFlyTowardsTargetForceAssignTarget", "AIActionFlyTowardsTarget");
    registry.Add<AIActionSetNewFlightSpeed>("AIActionSetNewFlightSpeed", "AIAction");
    registry.Add<AIActionStopChasing>("AIActionStopChasing", "AIAction");
    registry.Add<AIDash>("AIDash", "AIWalk");
    RegisterAINodes(aigraph::NodeRegistry::Shared());
}

void RegisterAINodes(aigraph::NodeRegistry& registry) {
    registry.Add<AIActionFlyLeftNode>("AIActionFlyLeftNode");
    registry.Add<AIActionMoveTowardsTargetForceAssignTargetNode>("AIActionMoveTowardsTargetForceAssignTargetNode");
    registry.Add<AIActionRunLeftNode>("AIActionRunLeftNode");
    registry.Add<AIActionSetNewFlySpeedNode>("AIActionSetNewFlySpeedNode");
}

}  // namespace brontovex
