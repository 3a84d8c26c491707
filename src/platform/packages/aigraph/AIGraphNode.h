#pragma once

#include <string>

namespace aigraph {

// One node of an AI graph: an action or a decision that adds its component to a brain's object
// when the brain is built. A node's fields come from the graph file and are not changed by
// building, so one loaded graph builds any number of brains.
class AIGraphNode {
public:
    virtual ~AIGraphNode() = default;

    // Copied into the Label of the component the node adds.
    std::string label;
};

}  // namespace aigraph
