#pragma once

#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// Flight: while flying the controller's gravity is off and the horizontal and vertical inputs
// times FlySpeed are its force. A dead character stops flying and falls.
class CharacterFly : public CharacterAbility {
public:
    // Editor fields.
    float FlySpeed = 5.f;
    // Whether the character flies from the start (pterodactyls) rather than on StartFlight.
    bool AlwaysFlying = true;

    static void Reflect(auto& t) {
        CharacterAbility::Reflect(t);
        t.Field("FlySpeed", &CharacterFly::FlySpeed, engine::Within(engine::kMaxSpeed));
        t.Field("AlwaysFlying", &CharacterFly::AlwaysFlying);
        t.Value("Flying", &CharacterFly::flying_);
        t.Method("SetHorizontalMove", &CharacterFly::SetHorizontalMove);
        t.Method("SetVerticalMove", &CharacterFly::SetVerticalMove);
        t.Method("StartFlight", &CharacterFly::StartFlight);
        t.Method("StopFlight", &CharacterFly::StopFlight);
    }

    // The base initialization, then StartFlight when AlwaysFlying.
    void Initialization() override;
    // While flying: a dead character stops flying; a Normal one gets the inputs × FlySpeed as
    // its force; any other condition gets no force from the inputs.
    void ProcessAbility() override;
    // The default clears both inputs.
    void ResetAbility() override;

    // Inputs: the sign gives the direction (positive = right, up), the magnitude scales FlySpeed.
    virtual void SetHorizontalMove(float value) { horizontalMovement_ = value; }
    virtual void SetVerticalMove(float value) { verticalMovement_ = value; }
    // Gravity off, movement state Flying, when permitted.
    virtual void StartFlight();
    // Gravity back on, movement state Falling.
    virtual void StopFlight();

    bool flying() const { return flying_; }
    float horizontalMovement() const { return horizontalMovement_; }
    float verticalMovement() const { return verticalMovement_; }

protected:
    float horizontalMovement_ = 0.f;
    float verticalMovement_ = 0.f;
    bool flying_ = false;
};

}  // namespace framework
