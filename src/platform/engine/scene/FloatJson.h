#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

// A float as JSON, the one way every printed or saved value is written: the shortest decimal that
// reads back to the same float, and the values JSON numbers cannot carry as the strings "NaN",
// "Infinity" and "-Infinity".
nlohmann::json FloatJson(float value);

// The non-finite float one of those strings names, if it is one.
std::optional<float> NonFiniteFloatNamed(std::string_view name);

}  // namespace engine
