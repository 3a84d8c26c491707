/*
 * Defines the four menu directions, their unit vectors on the screen and the names that EnumNames
 * pairs with them.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/EnumNames.h"

namespace engine {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3 };

// The direction on the screen, y growing downwards.
constexpr Vector2 ScreenVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return {-1.f, 0.f};
        case MoveDirection::Up:
            return {0.f, -1.f};
        case MoveDirection::Right:
            return {1.f, 0.f};
        case MoveDirection::Down:
            return {0.f, 1.f};
    }
    // Reached only by a value outside the four enumerators, such as one cast from another integer.
    return {};
}

template <>
struct EnumNames<MoveDirection> {
    using T = MoveDirection;
    // Each enumerator needs an entry here, so a new direction has to be added both to this table
    // and to the switch above.
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Left, "left"}, {T::Up, "up"}, {T::Right, "right"}, {T::Down, "down"}};
};

}  // namespace engine
