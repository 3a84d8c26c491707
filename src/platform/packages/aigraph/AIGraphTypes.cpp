/*
 * Fills two tables in one call: the component registry learns the brain that scene data may name,
 * and the process-wide node table learns a node type for each framework action and decision listed
 * here. Each node type is one of two templates instantiated with a component class, so adding
 * another takes an include and one line in the second function. The nodes must be registered
 * before a graph that names them is loaded, since lookup finds only names already added.
 */
#include "platform/packages/aigraph/AIGraphTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/ai/AIActionDoNothing.h"
#include "platform/framework/ai/AIActionFlyTowardsTarget.h"
#include "platform/framework/ai/AIActionMoveTowardsTarget.h"
#include "platform/framework/ai/AIActionPatrol.h"
#include "platform/framework/ai/AIDecisionDetectTargetLine.h"
#include "platform/framework/ai/AIDecisionDetectTargetRadius.h"
#include "platform/framework/ai/AIDecisionDistanceToTarget.h"
#include "platform/framework/ai/AIDecisionHealth.h"
#include "platform/framework/ai/AIDecisionNextFrame.h"
#include "platform/framework/ai/AIDecisionTimeInState.h"
#include "platform/packages/aigraph/AIGraphBrain.h"
#include "platform/packages/aigraph/ComponentActionNode.h"
#include "platform/packages/aigraph/ComponentDecisionNode.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace aigraph {

void RegisterAIGraphTypes(engine::ComponentRegistry& registry) {
    registry.Add<AIGraphBrain>("AIGraphBrain", "AIBrain");
    // The node table belongs to the whole process while `registry` is the caller's, so a second
    // call with another registry adds the same nodes again; the table accepts that without change.
    RegisterFrameworkNodes(NodeRegistry::Shared());
}

void RegisterFrameworkNodes(NodeRegistry& registry) {
    using namespace framework;
    registry.Add<ComponentActionNode<AIActionDoNothing>>("AIActionDoNothingNode");
    registry.Add<ComponentActionNode<AIActionPatrol>>("AIActionPatrolNode");
    registry.Add<ComponentActionNode<AIActionMoveTowardsTarget>>("AIActionMoveTowardsTargetNode");
    registry.Add<ComponentActionNode<AIActionFlyTowardsTarget>>("AIActionFlyTowardsTargetNode");
    registry.Add<ComponentDecisionNode<AIDecisionDetectTargetRadius>>("AIDecisionDetectTargetRadiusNode");
    registry.Add<ComponentDecisionNode<AIDecisionDetectTargetLine>>("AIDecisionDetectTargetLineNode");
    registry.Add<ComponentDecisionNode<AIDecisionDistanceToTarget>>("AIDecisionDistanceToTargetNode");
    registry.Add<ComponentDecisionNode<AIDecisionTimeInState>>("AIDecisionTimeInStateNode");
    registry.Add<ComponentDecisionNode<AIDecisionHealth>>("AIDecisionHealthNode");
    registry.Add<ComponentDecisionNode<AIDecisionNextFrame>>("AIDecisionNextFrameNode");
}

}  // namespace aigraph
