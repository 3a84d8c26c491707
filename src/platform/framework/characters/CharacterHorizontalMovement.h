#pragma once

#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// Walks the character left and right: the horizontal input (from the player's controls or from
// an AI action) times MovementSpeed becomes the controller's horizontal force. It also keeps the
// movement state between Idle, Walking and Falling and turns the character to face its input.
class CharacterHorizontalMovement : public CharacterAbility {
public:
    // Editor fields.
    float WalkSpeed = 6.f;
    // Whether the character turns to face the way it moves.
    bool FlipCharacterToFaceDirection = true;

    // State: the speed an input of 1 gives (WalkSpeed unless a run or an action changed it).
    float MovementSpeed = 6.f;

    static void Reflect(auto& t) {
        CharacterAbility::Reflect(t);
        t.Field("WalkSpeed", &CharacterHorizontalMovement::WalkSpeed, engine::Within(engine::kMaxSpeed));
        t.Field("FlipCharacterToFaceDirection", &CharacterHorizontalMovement::FlipCharacterToFaceDirection);
        t.Value("MovementSpeed", &CharacterHorizontalMovement::MovementSpeed);
        t.Value("HorizontalMovement", &CharacterHorizontalMovement::horizontalMovement_);
        t.Method("SetHorizontalMove", &CharacterHorizontalMovement::SetHorizontalMove);
        t.Method("ResetHorizontalSpeed", &CharacterHorizontalMovement::ResetHorizontalSpeed);
    }

    // The base initialization, then MovementSpeed starts at WalkSpeed.
    void Initialization() override;
    // Updates the movement state from the last move and the input (Normal condition only).
    void ProcessAbility() override;
    // Gives the controller its horizontal force: input × MovementSpeed in the Normal condition
    // while permitted; none while frozen, paused, stunned, dead or not permitted; controlled
    // movement is left to whoever controls it. Run last, so that the abilities' passes read the
    // speed of the last move.
    void LateProcessAbility() override;
    // The default clears the input.
    void ResetAbility() override;

    // The horizontal input: its sign is the direction (positive = right), its magnitude scales
    // MovementSpeed (1 = full speed); 0 stops.
    virtual void SetHorizontalMove(float value);
    // MovementSpeed back to WalkSpeed.
    virtual void ResetHorizontalSpeed();

    float horizontalMovement() const { return horizontalMovement_; }

protected:
    float horizontalMovement_ = 0.f;
};

}  // namespace framework
