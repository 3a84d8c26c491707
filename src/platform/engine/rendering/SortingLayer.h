#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace engine {

// Drawing order of world pictures, back to front; within a layer, lower sorting orders first.
enum class SortingLayer { Background = 0, Default = 1, Characters = 2, Effects = 3, Foreground = 4 };

template <>
struct EnumNames<SortingLayer> {
    using T = SortingLayer;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Background, "Background"},
                                                                 {T::Default, "Default"},
                                                                 {T::Characters, "Characters"},
                                                                 {T::Effects, "Effects"},
                                                                 {T::Foreground, "Foreground"}};
};

}  // namespace engine
