#pragma once

#include "platform/framework/ai/AIDecision.h"
#include "platform/packages/aigraph/AIGraphNode.h"

namespace engine {
class GameObject;
}

namespace aigraph {

// A node whose component is a decision that transitions of the graph ask.
class AIDecisionNode : public AIGraphNode {
public:
    // Called once per node when a brain is built from the graph, with the brain's object: adds
    // the node's decision to the object, fills its Label and the fields the node sets, and
    // returns it. The default throws NotImplementedError; every decision node class overrides it.
    virtual framework::AIDecision& AddDecisionComponent(engine::GameObject& object) const;
};

}  // namespace aigraph
