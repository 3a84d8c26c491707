#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The engine's user-interface components and the framework's widgets on them.
void RegisterUIWidgetTypes(engine::ComponentRegistry& registry);

}  // namespace framework
