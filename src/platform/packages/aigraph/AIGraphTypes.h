#pragma once

namespace engine {
class ComponentRegistry;
}

namespace aigraph {

class NodeRegistry;

// The pluggable brain for scene data, and the framework's node types for graph files.
void RegisterAIGraphTypes(engine::ComponentRegistry& registry);
// The nodes of the framework's actions and decisions, named after them ("AIActionPatrolNode").
void RegisterFrameworkNodes(NodeRegistry& registry);

}  // namespace aigraph
