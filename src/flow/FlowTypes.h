#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The game's level flow and screens, for scene data.
void RegisterFlowTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
