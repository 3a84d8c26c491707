/*
 * Fills the two tables that turn names in data into enemy AI: component types for scenes and node
 * types for brain graphs. RegisterAITypes does both, ending with a call to RegisterAINodes on the
 * shared node registry. Nodes come in two kinds: classes of their own, and the ComponentActionNode
 * and ComponentDecisionNode templates wrapped around a component whose fields the graph sets. The
 * strings are what stored data refers to, so they have to stay stable even if a C++ class is
 * renamed.
 */
#include "ai/AITypes.h"

#include "abilities/CharacterCallFireballs.h"
#include "abilities/CharacterForceAbility.h"
#include "abilities/CharacterSpawnEnemies.h"
#include "ai/AIActionDestroySelf.h"
#include "ai/AIActionDisableAndReset.h"
#include "ai/AIActionDisableAndResetNode.h"
#include "ai/AIActionFlyLeft.h"
#include "ai/AIActionFlyLeftNode.h"
#include "ai/AIActionFlyTowardsTargetForceAssignTarget.h"
#include "ai/AIActionForceAbility.h"
#include "ai/AIActionForceAbilityNode.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTargetNode.h"
#include "ai/AIActionMoveTowardsTargetWithNewSpeed.h"
#include "ai/AIActionRainFireballs.h"
#include "ai/AIActionRainFireballsNode.h"
#include "ai/AIActionRunLeft.h"
#include "ai/AIActionRunLeftNode.h"
#include "ai/AIActionRunTowardsTarget.h"
#include "ai/AIActionSetNewFlightSpeed.h"
#include "ai/AIActionSetNewFlightSpeedNode.h"
#include "ai/AIActionSpawnEnemies.h"
#include "ai/AIActionSpawnEnemiesNode.h"
#include "ai/AIActionStopChasing.h"
#include "ai/AIDash.h"
#include "ai/AIDecisionDistanceToTargetWithTimeLimit.h"
#include "ai/AIDecisionHasReachedTrigger.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterFly.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterRun.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"
#include "platform/packages/aigraph/ComponentActionNode.h"
#include "platform/packages/aigraph/ComponentDecisionNode.h"
#include "platform/packages/aigraph/NodeRegistry.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

void RegisterAITypes(engine::ComponentRegistry& registry) {
    // The second string names the direct C++ base of the type, as with AIDash and AIWalk below; it
    // has to follow when a class gets another base.
    registry.Add<AIActionRunLeft>("AIActionRunLeft", "AIAction");
    registry.Add<AIActionFlyLeft>("AIActionFlyLeft", "AIAction");
    registry.Add<AIActionRunTowardsTarget>("AIActionRunTowardsTarget", "AIActionMoveTowardsTarget");
    registry.Add<AIActionMoveTowardsTargetWithNewSpeed>("AIActionMoveTowardsTargetWithNewSpeed", "AIActionMoveTowardsTarget");
    registry.Add<AIActionMoveTowardsTargetForceAssignTarget>("AIActionMoveTowardsTargetForceAssignTarget", "AIActionMoveTowardsTarget");
    registry.Add<AIActionFlyTowardsTargetForceAssignTarget>("AIActionFlyTowardsTargetForceAssignTarget", "AIActionFlyTowardsTarget");
    registry.Add<AIActionSetNewFlightSpeed>("AIActionSetNewFlightSpeed", "AIAction");
    registry.Add<AIActionStopChasing>("AIActionStopChasing", "AIAction");
    registry.Add<AIDash>("AIDash", "AIWalk");
    registry.Add<AIActionDestroySelf>("AIActionDestroySelf", "AIAction");
    registry.Add<AIActionDisableAndReset>("AIActionDisableAndReset", "AIAction");
    registry.Add<AIActionForceAbility>("AIActionForceAbility", "AIAction");
    registry.Add<AIActionRainFireballs>("AIActionRainFireballs", "AIAction");
    registry.Add<AIActionSpawnEnemies>("AIActionSpawnEnemies", "AIAction");
    registry.Add<AIDecisionDistanceToTargetWithTimeLimit>("AIDecisionDistanceToTargetWithTimeLimit", "AIDecisionDistanceToTarget");
    registry.Add<AIDecisionHasReachedTrigger>("AIDecisionHasReachedTrigger", "AIDecision");
    // The nodes go to the shared registry whichever component registry was passed in.
    RegisterAINodes(aigraph::NodeRegistry::Shared());
}

// Touches only the registry it is given, so a separate one can be filled without registering
// components for scenes.
void RegisterAINodes(aigraph::NodeRegistry& registry) {
    registry.Add<AIActionFlyLeftNode>("AIActionFlyLeftNode");
    registry.Add<AIActionMoveTowardsTargetForceAssignTargetNode>("AIActionMoveTowardsTargetForceAssignTargetNode");
    registry.Add<AIActionRunLeftNode>("AIActionRunLeftNode");
    registry.Add<AIActionSetNewFlightSpeedNode>("AIActionSetNewFlightSpeedNode");
    // The name graph files used before node names followed their components'.
    registry.AddFormerName("AIActionSetNewFlySpeedNode", "AIActionSetNewFlightSpeedNode");
    // A component added by this node has no spawn points, and leaving its state needs the one that
    // is drawn, so both have to be assigned after the node has added it.
    registry.Add<AIActionDisableAndResetNode>("AIActionDisableAndResetNode");
    // With its ability field left unset, the component falls back to the CharacterForceAbility on
    // its own object.
    registry.Add<AIActionForceAbilityNode>("AIActionForceAbilityNode");
    // This action and the next one use an ability of their own object, so a brain built with them
    // needs CharacterCallFireballs or CharacterSpawnEnemies beside it.
    registry.Add<AIActionRainFireballsNode>("AIActionRainFireballsNode");
    registry.Add<AIActionSpawnEnemiesNode>("AIActionSpawnEnemiesNode");
    // Nodes whose fields the graph sets, for the timed parts of the boss brains.
    registry.Add<aigraph::ComponentActionNode<AIActionDestroySelf>>("AIActionDestroySelfNode");
    registry.Add<aigraph::ComponentActionNode<AIActionFlyTowardsTargetForceAssignTarget>>("AIActionFlyTowardsTargetForceAssignTargetNode");
    // TimeLimit defaults to 0, which means no limit, so the graph has to set a positive value for
    // the way out to work. Time is added per evaluation: with frames of 0.02 seconds and one
    // evaluation every 5 frames, a limit of 2 takes about 100 evaluations, or 10 seconds.
    registry.Add<aigraph::ComponentDecisionNode<AIDecisionDistanceToTargetWithTimeLimit>>("AIDecisionDistanceToTargetWithTimeLimitNode");
    // A graph names the latch its decision watches (simpleTriggerName): it cannot reference it.
    registry.Add<aigraph::ComponentDecisionNode<AIDecisionHasReachedTrigger>>("AIDecisionHasReachedTriggerNode");
    // Nodes for the runners, whose speed and target the graph sets.
    registry.Add<aigraph::ComponentActionNode<AIActionRunTowardsTarget>>("AIActionRunTowardsTargetNode");
    // newSpeed defaults to 0, which gives no movement until the graph sets it. This action
    // measures MinimumDistance along x and the runner above in a straight line: with a distance of
    // 1 and a target 10 units directly overhead, this one stops while the runner keeps running.
    registry.Add<aigraph::ComponentActionNode<AIActionMoveTowardsTargetWithNewSpeed>>("AIActionMoveTowardsTargetWithNewSpeedNode");
}

}  // namespace brontovex
