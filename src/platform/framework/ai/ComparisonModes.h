#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace framework {

// How a decision compares a measured value with its threshold. The names are level data and
// keep their historical spelling; GreatherThan means "at least".
enum class ComparisonModes { StrictlyLowerThan = 0, LowerThan = 1, Equals = 2, GreatherThan = 3, StrictlyGreaterThan = 4 };

// `value` against `threshold` by `mode`; Equals is exact equality; an unknown mode answers false.
constexpr bool Compare(float value, ComparisonModes mode, float threshold) {
    switch (mode) {
        case ComparisonModes::StrictlyLowerThan:
            return value < threshold;
        case ComparisonModes::LowerThan:
            return value <= threshold;
        case ComparisonModes::Equals:
            return value == threshold;
        case ComparisonModes::GreatherThan:
            return value >= threshold;
        case ComparisonModes::StrictlyGreaterThan:
            return value > threshold;
    }
    return false;
}

}  // namespace framework

template <>
struct engine::EnumNames<framework::ComparisonModes> {
    using T = framework::ComparisonModes;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::StrictlyLowerThan, "StrictlyLowerThan"},
                                                                 {T::LowerThan, "LowerThan"},
                                                                 {T::Equals, "Equals"},
                                                                 {T::GreatherThan, "GreatherThan"},
                                                                 {T::StrictlyGreaterThan, "StrictlyGreaterThan"}};
};
