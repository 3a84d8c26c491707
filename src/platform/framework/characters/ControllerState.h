#pragma once

namespace framework {

// What a platformer controller touched in its last move.
struct ControllerState {
    bool IsGrounded = false;
    bool IsFalling = false;
    bool IsCollidingLeft = false;
    bool IsCollidingRight = false;
    bool IsCollidingAbove = false;
    // What the character stands on, while grounded.
    bool IsOnOneWayPlatform = false;
    bool IsOnMovingPlatform = false;
    bool IsOnSlope = false;
    // Degrees from level of the ground stood on.
    float SlopeAngle = 0.f;
    bool WasGroundedLastFrame = false;
    bool JustGotGrounded = false;

    static void Reflect(auto& t) {
        t.Field("IsGrounded", &ControllerState::IsGrounded);
        t.Field("IsFalling", &ControllerState::IsFalling);
        t.Field("IsCollidingLeft", &ControllerState::IsCollidingLeft);
        t.Field("IsCollidingRight", &ControllerState::IsCollidingRight);
        t.Field("IsCollidingAbove", &ControllerState::IsCollidingAbove);
        t.Field("IsOnOneWayPlatform", &ControllerState::IsOnOneWayPlatform);
        t.Field("IsOnMovingPlatform", &ControllerState::IsOnMovingPlatform);
        t.Field("IsOnSlope", &ControllerState::IsOnSlope);
        t.Field("SlopeAngle", &ControllerState::SlopeAngle);
        t.Field("WasGroundedLastFrame", &ControllerState::WasGroundedLastFrame);
        t.Field("JustGotGrounded", &ControllerState::JustGotGrounded);
    }
};

}  // namespace framework
