#pragma once

#include "platform/packages/aigraph/AIDecisionNode.h"
#include "platform/packages/aigraph/NodePrototype.h"

namespace aigraph {

// The node of a decision component whose editor fields the graph sets, as a scene file would:
// the node's fields are the component's.
template <class D>
class ComponentDecisionNode final : public AIDecisionNode {
public:
    using Prototype = NodePrototype<D>;

    Prototype& prototype() { return prototype_; }

    framework::AIDecision& AddDecisionComponent(engine::GameObject& object) const override { return prototype_.AddCopyTo(object, label); }

private:
    Prototype prototype_;
};

}  // namespace aigraph
