#pragma once

namespace framework {

// What a platformer controller touched in its last move.
struct ControllerState {
    bool IsGrounded = false;
    bool IsFalling = false;
    bool IsCollidingLeft = false;
    bool IsCollidingRight = false;
    bool IsCollidingAbove = false;

    static void Reflect(auto& t) {
        t.Field("IsGrounded", &ControllerState::IsGrounded);
        t.Field("IsFalling", &ControllerState::IsFalling);
        t.Field("IsCollidingLeft", &ControllerState::IsCollidingLeft);
        t.Field("IsCollidingRight", &ControllerState::IsCollidingRight);
        t.Field("IsCollidingAbove", &ControllerState::IsCollidingAbove);
    }
};

}  // namespace framework
