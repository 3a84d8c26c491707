#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The game's abilities and health variants, for scene data.
void RegisterAbilityTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
