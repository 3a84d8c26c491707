/*
 * Supplies the default AddActionComponent, which adds nothing and throws an error carrying the
 * node's label.
 */
#include "platform/packages/aigraph/AIActionNode.h"

#include "platform/packages/aigraph/NotImplementedError.h"

namespace aigraph {

framework::AIAction& AIActionNode::AddActionComponent(engine::GameObject&) const {
    throw NotImplementedError("the action node '" + label + "' does not implement AddActionComponent");
}

}  // namespace aigraph
