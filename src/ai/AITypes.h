#pragma once

namespace engine {
class ComponentRegistry;
}

namespace aigraph {
class NodeRegistry;
}

namespace brontovex {

// The game's enemy actions and decisions and the dasher, for scene data, and their graph nodes.
void RegisterAITypes(engine::ComponentRegistry& registry);
// The graph nodes of the game's actions and decisions, for graph files.
void RegisterAINodes(aigraph::NodeRegistry& registry);

}  // namespace brontovex
