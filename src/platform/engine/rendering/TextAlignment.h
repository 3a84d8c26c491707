#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace engine {

// Which end of a line of text sits at its position.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

template <>
struct EnumNames<TextAlignment> {
    using T = TextAlignment;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Left, "Left"}, {T::Center, "Center"}, {T::Right, "Right"}};
};

}  // namespace engine
