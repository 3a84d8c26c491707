#pragma once

#include <string_view>

#include "platform/engine/core/EngineLimits.h"

namespace engine {

// Checks for ranged editor fields, t.Field("size", &Box::size, PositiveUpTo(kMaxSize)), against
// the limits of EngineLimits.h: every component within ±limit, or every component in (0, limit].
inline auto Within(float limit) {
    return [limit](std::string_view field, const auto& value) { RequireWithin(field, value, limit); };
}
inline auto PositiveUpTo(float limit) {
    return [limit](std::string_view field, const auto& value) { RequirePositiveUpTo(field, value, limit); };
}

}  // namespace engine
