#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/core/Singleton.h"

namespace framework {

// The hero's input, from the keyboard, the gamepad or the on-screen controls, and which
// on-screen movement control is shown. One instance per scene.
class InputManager : public Singleton<InputManager> {
public:
    // The on-screen movement controls. A game may add modes of its own after the last one; the
    // GUI manager it derives decides what they show.
    enum class MovementControls : int { Joystick = 0, Arrows = 1 };

    // Editor fields.
    // Whether the on-screen controls are shown (a phone) or not (keyboard and gamepad).
    bool MobileControls = false;
    MovementControls MovementControl = MovementControls::Joystick;

    InputManager() { DeclareNoFrameSteps(); }

    // Before the first frame, when every GUI manager is awake: ApplyMobileControls.
    void Start() override { ApplyMobileControls(); }

    // Shows the on-screen controls of that mode (or hides them all) through the GUI manager.
    void SetMovementControls(MovementControls mode);
    void SetMobileControls(bool shown);

    // The hero's movement, each axis -1..1: the keyboard and gamepad axes and the on-screen
    // control added up.
    engine::Vector2 PrimaryMovement() const;
    // Set by the on-screen joystick or arrows; values that are not finite count as 0.
    void SetOnScreenMovement(engine::Vector2 movement);
    void SetHorizontalMovement(float horizontal);

    static void Reflect(auto& t) {
        t.Field("MobileControls", &InputManager::MobileControls);
        t.Field("MovementControl", &InputManager::MovementControl);
        t.Value("PrimaryMovement", [](const InputManager& m) { return m.PrimaryMovement(); });
        t.Method("SetMovementControls", &InputManager::SetMovementControls);
        t.Method("SetMobileControls", &InputManager::SetMobileControls);
        t.Method("SetHorizontalMovement", &InputManager::SetHorizontalMovement);
    }

protected:
    // Called by Start and by the setters. The default asks the GUI manager, when there is one, to
    // show MovementControl's control if MobileControls is on.
    virtual void ApplyMobileControls();

private:
    engine::Vector2 onScreen_;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::InputManager::MovementControls> {
    using T = framework::InputManager::MovementControls;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Joystick, "Joystick"}, {T::Arrows, "Arrows"}};
};
