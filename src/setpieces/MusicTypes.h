#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The music that hands on between scenes, the music triggers and the sound settings'
// operations, for scene data.
void RegisterMusicTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
