/*
 * Supplies the default AddDecisionComponent, which adds nothing and throws an error carrying the
 * node's label.
 */
#include "platform/packages/aigraph/AIDecisionNode.h"

#include "platform/packages/aigraph/NotImplementedError.h"

namespace aigraph {

framework::AIDecision& AIDecisionNode::AddDecisionComponent(engine::GameObject&) const {
    throw NotImplementedError("the decision node '" + label + "' does not implement AddDecisionComponent");
}

}  // namespace aigraph
