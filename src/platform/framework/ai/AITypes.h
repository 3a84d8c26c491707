#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// AI brains, their framework actions and decisions, and the walker, for scene data.
void RegisterAITypes(engine::ComponentRegistry& registry);

}  // namespace framework
