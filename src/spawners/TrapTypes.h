#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The dormant enemy groups and the traps, for scene data.
void RegisterTrapTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
