#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The boss fights' set pieces: fireball spawners and their trigger, supplemental enemy waves and
// their trigger, the T-Rex's activation and death, and the player freeze.
void RegisterBossFightTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
