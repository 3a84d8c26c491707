#pragma once

#include <string_view>

#include "platform/engine/core/EngineLimits.h"

namespace engine {

// Checks for ranged editor fields, t.Field("size", &Box::size, PositiveUpTo(kMaxSize)), against
// the limits of EngineLimits.h: every component within ±limit, or every component in (0, limit];
// or a number within [low, high].
inline auto Within(float limit) {
    return [limit](std::string_view field, const auto& value) { RequireWithin(field, value, limit); };
}
inline auto PositiveUpTo(float limit) {
    return [limit](std::string_view field, const auto& value) { RequirePositiveUpTo(field, value, limit); };
}
// A number in [low, high] (times, speeds).
inline auto InRange(float low, float high) {
    return [low, high](std::string_view field, float value) { RequireInRange(field, value, low, high); };
}

}  // namespace engine
