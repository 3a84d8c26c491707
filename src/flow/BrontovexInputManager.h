#pragma once

#include "flow/BrontovexMovementControls.h"
#include "platform/framework/managers/InputManager.h"

namespace brontovex {

// The input manager of the game's scenes: its movement control is named among the game's modes,
// the game's own joystick included, and handed to the GUI manager as the framework's mode.
class BrontovexInputManager : public framework::InputManager {
public:
    // Editor fields.
    // The control the scene starts with; it replaces the base's MovementControl.
    BrontovexMovementControls BrontovexMovementControl = BrontovexMovementControls::Joystick;

    // When created: registers the instance and takes BrontovexMovementControl as the mode.
    void Awake() override {
        InputManager::Awake();
        MovementControl = ToFrameworkControls(BrontovexMovementControl);
    }

    // Called by buttons (the choice of on-screen controls).
    void SetBrontovexMovementControls(BrontovexMovementControls mode) {
        BrontovexMovementControl = mode;
        SetMovementControls(ToFrameworkControls(mode));
    }

    static void Reflect(auto& t) {
        InputManager::Reflect(t);
        t.Field("BrontovexMovementControl", &BrontovexInputManager::BrontovexMovementControl);
        t.Method("SetBrontovexMovementControls", &BrontovexInputManager::SetBrontovexMovementControls);
    }
};

}  // namespace brontovex
