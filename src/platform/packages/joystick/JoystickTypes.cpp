/*
 * Makes the on-screen stick available to scene data under the name "Joystick".
 */
#include "platform/packages/joystick/JoystickTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/joystick/Joystick.h"

namespace joystick {

void RegisterJoystickTypes(engine::ComponentRegistry& registry) { registry.Add<Joystick>("Joystick", "Selectable"); }

}  // namespace joystick
