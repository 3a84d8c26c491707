/*
 * Turns a checked graph into the states of a brain. Build first has each node add its component,
 * then fills the states by looking those components up by node index. Each node adds one
 * component, so states that name the same node share it.
 */
#include "platform/packages/aigraph/AIGraph.h"

#include <cassert>

#include "platform/packages/aigraph/AIActionNode.h"
#include "platform/packages/aigraph/AIDecisionNode.h"

namespace aigraph {

AIGraph::AIGraph(std::filesystem::path file, std::vector<Node> nodes, std::vector<State> states, std::size_t entry)
    : file_(std::move(file)), nodes_(std::move(nodes)), states_(std::move(states)), entry_(entry) {
    assert(entry_ < states_.size() && "a checked graph has its entry state");
}

framework::AIStateList AIGraph::Build(engine::GameObject& object) const {
    // Both lists keep the indexes of nodes_; a node of the other kind leaves its slot null, which
    // the asserts below catch.
    std::vector<framework::AIAction*> actions(nodes_.size(), nullptr);
    std::vector<framework::AIDecision*> decisions(nodes_.size(), nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        // The casts are unchecked and rely on the descriptor's kind matching the node's class.
        if (node.type->kind == NodeKind::Action) actions[i] = &static_cast<const AIActionNode&>(*node.node).AddActionComponent(object);
        else decisions[i] = &static_cast<const AIDecisionNode&>(*node.node).AddDecisionComponent(object);
    }

    framework::AIStateList list;
    auto add = [&](const State& state) {
        framework::AIState& built = list.states.emplace_back();
        built.StateName = state.name;
        for (const std::size_t action : state.actions) {
            assert(actions[action] && "a checked graph lists action nodes only");
            built.Actions.emplace_back(actions[action]);
        }
        for (const Transition& transition : state.transitions) {
            assert(decisions[transition.decision] && "a checked graph's transitions ask decision nodes only");
            built.Transitions.push_back({decisions[transition.decision], transition.trueState, transition.falseState});
        }
    };
    add(states_[entry_]);
    // With entry 2 of three states the order is 2, 0, 1. Transitions name states by text, so the
    // move breaks none.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (i != entry_) add(states_[i]);
    return list;
}

}  // namespace aigraph
