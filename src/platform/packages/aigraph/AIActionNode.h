#pragma once

#include "platform/framework/ai/AIAction.h"
#include "platform/packages/aigraph/AIGraphNode.h"

namespace engine {
class GameObject;
}

namespace aigraph {

// A node whose component is an action that states of the graph list.
class AIActionNode : public AIGraphNode {
public:
    // Called once per node when a brain is built from the graph, with the brain's object: adds
    // the node's action to the object, fills its Label and the fields the node sets, and returns
    // it. The default throws NotImplementedError; every action node class overrides it.
    virtual framework::AIAction& AddActionComponent(engine::GameObject& object) const;
};

}  // namespace aigraph
