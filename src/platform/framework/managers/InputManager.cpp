/*
 * Merges the devices' axes and the on-screen control into one movement vector, and hands the
 * choice of on-screen control to the GUI manager whenever it changes.
 */
#include "platform/framework/managers/InputManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input/Input.h"
#include "platform/framework/ui/GUIManager.h"

namespace framework {

namespace {

// Finiteness is tested first because std::clamp lets NaN through. Infinity also becomes 0, not 1.
float Unit(float v) { return std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f; }

}  // namespace

void InputManager::SetMovementControls(MovementControls mode) {
    MovementControl = mode;
    ApplyMobileControls();
}

void InputManager::SetMobileControls(bool shown) {
    MobileControls = shown;
    ApplyMobileControls();
}

void InputManager::ApplyMobileControls() {
    if (GUIManager* gui = GUIManager::Instance()) gui->SetMobileControlsActive(MobileControls, MovementControl);
}

engine::Vector2 InputManager::PrimaryMovement() const {
    using engine::Input;
    using engine::InputAxis;
    // The sum is limited again: 0.8 from a stick and 0.5 from the screen give 1, while opposite
    // inputs cancel out.
    return {Unit(Input::GetAxis(InputAxis::MoveX) + onScreen_.x), Unit(Input::GetAxis(InputAxis::MoveY) + onScreen_.y)};
}

void InputManager::SetOnScreenMovement(engine::Vector2 movement) { onScreen_ = {Unit(movement.x), Unit(movement.y)}; }

// Leaves the vertical part as the last SetOnScreenMovement set it.
void InputManager::SetHorizontalMovement(float horizontal) { onScreen_.x = Unit(horizontal); }

}  // namespace framework
