/*
 * Creates the decision on the given object, copies the node's label onto it and returns it as an
 * AIDecision reference.
 */
#include "ai/AIDecisionHasReachedTriggerNode.h"

#include "ai/AIDecisionHasReachedTrigger.h"
#include "platform/engine/core/GameObject.h"

namespace brontovex {

framework::AIDecision& AIDecisionHasReachedTriggerNode::AddDecisionComponent(engine::GameObject& object) const {
    auto& decision = object.AddComponent<AIDecisionHasReachedTrigger>();
    decision.Label = label;
    return decision;
}

}  // namespace brontovex
