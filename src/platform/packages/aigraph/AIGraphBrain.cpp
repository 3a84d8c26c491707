#include "platform/packages/aigraph/AIGraphBrain.h"

#include <cassert>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace aigraph {

void AIGraphBrain::Awake() {
    if (Graphs.empty()) {
        engine::Log::Error(gameObject().Path() + ": AIGraphBrain has no graphs; it keeps the states it has");
    } else {
        const int index = engine::Engine::Current().random().Range(0, static_cast<int>(Graphs.size()));
        const AIGraphAsset& picked = Graphs[static_cast<std::size_t>(index)];
        assert(picked.graph && "a graph asset holds the graph its file was read into");
        Build(*picked.graph);
        graphFile_ = picked.path;
    }
    AIBrain::Awake();
}

void AIGraphBrain::Build(const AIGraph& graph) {
    engine::Engine& engine = engine::Engine::Current();
    // The object's components may still be waking one by one, so the replaced ones are not
    // removed from its list at once: they stop now (no brain state refers to them any more) and
    // go at the end of the frame.
    auto takeOut = [&engine](engine::Behaviour& replaced) {
        replaced.set_enabled(false);
        engine.Destroy(replaced);
    };
    for (framework::AIAction* action : gameObject().GetComponents<framework::AIAction>()) takeOut(*action);
    for (framework::AIDecision* decision : gameObject().GetComponents<framework::AIDecision>()) takeOut(*decision);
    States = graph.Build(gameObject());
}

}  // namespace aigraph
