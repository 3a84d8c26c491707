#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The game and sound managers and the touch button that scene data may name.
void RegisterManagerTypes(engine::ComponentRegistry& registry);

}  // namespace framework
