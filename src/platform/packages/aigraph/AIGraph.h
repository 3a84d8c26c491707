#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/ai/AIStateList.h"
#include "platform/packages/aigraph/AIGraphNode.h"
#include "platform/packages/aigraph/NodeRegistry.h"

namespace engine {
class GameObject;
}

namespace aigraph {

// A node graph read from a graph file and checked (see AIGraphLoader): its action and decision
// nodes, and its states, whose action lists and transitions name nodes by index. Building a
// brain from it never fails on the graph's account.
class AIGraph {
public:
    struct Node {
        std::string id;
        const NodeDescriptor* type = nullptr;
        std::unique_ptr<AIGraphNode> node;
    };
    struct Transition {
        std::size_t decision = 0;
        // Empty: stay.
        std::string trueState;
        std::string falseState;
    };
    struct State {
        std::string name;
        std::vector<std::size_t> actions;
        std::vector<Transition> transitions;
    };

    AIGraph(std::filesystem::path file, std::vector<Node> nodes, std::vector<State> states, std::size_t entry);

    const std::filesystem::path& file() const { return file_; }
    const std::string& entryStateName() const { return states_[entry_].name; }

    // Asks each node, in file order, to add its component to the object, and returns the
    // states filled with those components, the entry state first.
    framework::AIStateList Build(engine::GameObject& object) const;

private:
    std::filesystem::path file_;
    std::vector<Node> nodes_;
    std::vector<State> states_;
    std::size_t entry_;
};

}  // namespace aigraph
