#pragma once

#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// The jump: JumpStart leaves the ground (or the air, while jumps are left) with the upward speed
// that reaches JumpHeight under the controller's gravity. Landing gives the jumps back. With the
// down input held on a one-way platform, JumpStart drops through it instead.
class CharacterJump : public CharacterAbility {
public:
    // Editor fields.
    // Jumps before the character must land again (2: a double jump).
    int NumberOfJumps = 2;
    // World units above the take-off point.
    float JumpHeight = 3.f;

    // State.
    int NumberOfJumpsLeft = 0;
    // Whether the jump under way may be cut short; a jump pad's launch clears it.
    bool CanJumpStop = true;

    static void Reflect(auto& t) {
        CharacterAbility::Reflect(t);
        t.Field("NumberOfJumps", &CharacterJump::NumberOfJumps);
        t.Field("JumpHeight", &CharacterJump::JumpHeight, InRange(0.f, kMaxDistance));
        t.Value("NumberOfJumpsLeft", &CharacterJump::NumberOfJumpsLeft);
        t.Value("CanJumpStop", &CharacterJump::CanJumpStop);
        t.Method("JumpStart", &CharacterJump::JumpStart);
        t.Method("SetVerticalInput", &CharacterJump::SetVerticalInput);
    }

    // The base initialization, then all jumps are left.
    void Initialization() override;
    // Every frame: gives the jumps back on landing, and ends the Jumping state on landing (Idle)
    // or at the top of the jump (Falling).
    void ProcessAbility() override;
    // Nothing unless permitted and Normal. Down held on a one-way platform: drops through it.
    // Otherwise, with a jump left, uses it: upward speed, movement state Jumping, and the start
    // feedbacks (the jump sound) played.
    virtual void JumpStart();
    void SetNumberOfJumpsLeft(int count) { NumberOfJumpsLeft = count; }
    // The vertical input (negative = down), read by JumpStart.
    void SetVerticalInput(float value) { verticalInput_ = value; }

protected:
    float verticalInput_ = 0.f;
};

}  // namespace framework
