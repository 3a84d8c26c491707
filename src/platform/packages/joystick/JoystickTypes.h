#pragma once

namespace engine {
class ComponentRegistry;
}

namespace joystick {

// The on-screen joystick, for scene data.
void RegisterJoystickTypes(engine::ComponentRegistry& registry);

}  // namespace joystick
