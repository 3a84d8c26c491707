#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The level's moving parts: moving platforms and bombs, for scene data.
void RegisterEnvironmentTypes(engine::ComponentRegistry& registry);

}  // namespace framework
