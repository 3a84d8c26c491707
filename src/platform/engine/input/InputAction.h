#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace engine {

// The game's buttons, whatever device presses them.
enum class InputAction { Jump = 0, Run = 1, Down = 2, Pause = 3, Submit = 4, Cancel = 5 };
// The game's axes, each -1..1: moving the hero and moving through menus.
enum class InputAxis { MoveX = 0, MoveY = 1, NavigateX = 2, NavigateY = 3 };

inline constexpr int kInputActionCount = 6;
inline constexpr int kInputAxisCount = 4;

template <>
struct EnumNames<InputAction> {
    using T = InputAction;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Jump, "jump"},   {T::Run, "run"},       {T::Down, "down"},
                                                                 {T::Pause, "pause"}, {T::Submit, "submit"}, {T::Cancel, "cancel"}};
};

template <>
struct EnumNames<InputAxis> {
    using T = InputAxis;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::MoveX, "moveX"}, {T::MoveY, "moveY"}, {T::NavigateX, "navigateX"}, {T::NavigateY, "navigateY"}};
};

}  // namespace engine
