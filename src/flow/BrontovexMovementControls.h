#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/managers/InputManager.h"

namespace brontovex {

// The framework's movement-control modes and the game's own joystick after them, as scene data
// and buttons name them.
enum class BrontovexMovementControls : int { Joystick = 0, Arrows = 1, BrontovexJoystick = 2 };

static_assert(static_cast<int>(BrontovexMovementControls::Joystick) ==
              static_cast<int>(framework::InputManager::MovementControls::Joystick));
static_assert(static_cast<int>(BrontovexMovementControls::Arrows) == static_cast<int>(framework::InputManager::MovementControls::Arrows));

// The game's joystick as a framework mode.
inline constexpr auto BrontovexJoystickControls =
    static_cast<framework::InputManager::MovementControls>(BrontovexMovementControls::BrontovexJoystick);

constexpr framework::InputManager::MovementControls ToFrameworkControls(BrontovexMovementControls mode) {
    return static_cast<framework::InputManager::MovementControls>(mode);
}

}  // namespace brontovex

template <>
struct engine::EnumNames<brontovex::BrontovexMovementControls> {
    using T = brontovex::BrontovexMovementControls;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Joystick, "Joystick"}, {T::Arrows, "Arrows"}, {T::BrontovexJoystick, "BrontovexJoystick"}};
};
