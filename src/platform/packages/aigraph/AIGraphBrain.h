#pragma once

#include <string>
#include <vector>

#include "platform/framework/ai/AIBrain.h"
#include "platform/packages/aigraph/AIGraphAsset.h"

namespace aigraph {

// The pluggable brain: a brain whose states come from one of its graphs, picked at random (from
// the engine's random generator, so a run with the same seed picks the same) when the brain is
// created. Building takes the actions and decisions already on the object out of play, asks each
// node of the graph to add its component, and fills States from the graph, its entry state
// first. Everything else is the AIBrain's.
class AIGraphBrain : public framework::AIBrain {
public:
    // Editor fields.
    std::vector<AIGraphAsset> Graphs;

    static void Reflect(auto& t) {
        AIBrain::Reflect(t);
        t.Field("Graphs", &AIGraphBrain::Graphs);
        t.Value("GraphFile", [](const AIGraphBrain& b) { return b.graphFile_; });
    }

    // Builds the brain from a graph (once), then the brain's own Awake. With no graphs the brain
    // logs an error and keeps the states it has.
    void Awake() override;

    // The graph file the brain was built from, as scene data names it; empty before.
    const std::string& graphFile() const { return graphFile_; }

private:
    void Build(const AIGraph& graph);

    std::string graphFile_;
};

}  // namespace aigraph
