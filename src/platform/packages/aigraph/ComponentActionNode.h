#pragma once

#include "platform/packages/aigraph/AIActionNode.h"
#include "platform/packages/aigraph/NodePrototype.h"

namespace aigraph {

// The node of an action component whose editor fields the graph sets, as a scene file would:
// the node's fields are the component's.
template <class A>
class ComponentActionNode final : public AIActionNode {
public:
    using Prototype = NodePrototype<A>;

    Prototype& prototype() { return prototype_; }

    framework::AIAction& AddActionComponent(engine::GameObject& object) const override { return prototype_.AddCopyTo(object, label); }

private:
    Prototype prototype_;
};

}  // namespace aigraph
