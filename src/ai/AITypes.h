#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The game's enemy movement actions and the dasher, for scene data.
void RegisterAITypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
