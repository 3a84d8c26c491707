/*
 * Converts floats to JSON and turns the names of non-finite values back into floats, with both
 * directions sharing the same three strings.
 */
#include "platform/engine/scene/FloatJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

}  // namespace

nlohmann::json FloatJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    char text[32];
    // JSON numbers are stored as doubles, and widening 0.1f directly would print
    // 0.10000000149011612. Going through the shortest text, "0.1", gives the double 0.1.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::optional<float> NonFiniteFloatNamed(std::string_view name) {
    if (name == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (name == kInfinity) return std::numeric_limits<float>::infinity();
    if (name == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

}  // namespace engine
