/*
 * Defines the condition and movement values that the abilities test and change, along with their
 * text names. The two are separate, so a character can be Stunned while its movement state is
 * still Falling. The EnumNames specializations pair each value with its name for the engine.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace framework {

// The values of a character's two state machines.
struct CharacterStates {
    // What the character may do: only Normal lets its controls and abilities act freely.
    enum class CharacterConditions { Normal = 0, ControlledMovement = 1, Frozen = 2, Paused = 3, Dead = 4, Stunned = 5 };
    // How the character is moving.
    enum class MovementStates {
        Null = 0,
        Idle = 1,
        Walking = 2,
        Falling = 3,
        // Entered by CharacterRun from Walking only.
        Running = 4,
        Crouching = 5,
        Dashing = 6,
        // Left for Falling once the speed turns downward, or for Idle on landing.
        Jumping = 7,
        Flying = 8
    };
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::CharacterStates::CharacterConditions> {
    using T = framework::CharacterStates::CharacterConditions;
    // A new condition needs an entry here too, or it has no name in the table.
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Normal, "Normal"}, {T::ControlledMovement, "ControlledMovement"},
                                                                 {T::Frozen, "Frozen"}, {T::Paused, "Paused"},
                                                                 {T::Dead, "Dead"},     {T::Stunned, "Stunned"}};
};

template <>
struct engine::EnumNames<framework::CharacterStates::MovementStates> {
    using T = framework::CharacterStates::MovementStates;
    // Lists all nine movement states; keep it in step with the enum.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Null, "Null"},           {T::Idle, "Idle"},       {T::Walking, "Walking"}, {T::Falling, "Falling"}, {T::Running, "Running"},
        {T::Crouching, "Crouching"}, {T::Dashing, "Dashing"}, {T::Jumping, "Jumping"}, {T::Flying, "Flying"}};
};
