/*
 * Reads single keys of a JSON element and throws, through TiledLocation, when a value is missing,
 * of the wrong kind or out of range. The typed readers first settle the fallback, then fetch the
 * value through Required.
 */
#include "platform/engine/scene/TiledJson.h"

#include <cmath>

namespace engine {

const Json& TiledJson::Required(const char* key) const {
    // Fail never returns, so the const lookup below, which is undefined for a missing key, only
    // runs on a key that exists.
    if (!element_.contains(key)) where_.Fail(std::string("\"") + key + "\" is missing");
    return element_[key];
}

long long TiledJson::Int(const char* key, long long min, long long max, std::optional<long long> fallback) const {
    // The fallback is returned as it is, without the range check.
    if (fallback && !element_.contains(key)) return *fallback;
    const Json& value = Required(key);
    const TiledLocation at = where_.InKey(key);
    if (!value.is_number_integer()) at.Fail("expected a whole number, got " + value.dump());
    // Unsigned values beyond long long read as negative; compare them as unsigned.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max))
        at.Fail(value.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    // Safe to convert only after the check above: with max 100, an unsigned 18446744073709551615
    // would otherwise arrive here as -1.
    const long long read = value.get<long long>();
    if (read < min || read > max) at.Fail(value.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return read;
}

double TiledJson::Number(const char* key, double limit, std::optional<double> fallback) const {
    if (fallback && !element_.contains(key)) return *fallback;
    const Json& value = Required(key);
    const TiledLocation at = where_.InKey(key);
    if (!value.is_number()) at.Fail("expected a number, got " + JsonKind(value));
    const double read = value.get<double>();
    // The limit works both ways, so a caller that wants no negative numbers must check the sign
    // itself.
    if (!std::isfinite(read) || std::abs(read) > limit) at.Fail(value.dump() + " is outside ±" + Json(limit).dump());
    return read;
}

std::string TiledJson::String(const char* key, std::optional<std::string> fallback) const {
    if (fallback && !element_.contains(key)) return *fallback;
    const Json& value = Required(key);
    if (!value.is_string()) where_.InKey(key).Fail("expected a string, got " + JsonKind(value));
    return value.get<std::string>();
}

bool TiledJson::Bool(const char* key, bool fallback) const {
    if (!element_.contains(key)) return fallback;
    // A missing key has already returned, so Required is not needed here.
    const Json& value = element_[key];
    if (!value.is_boolean()) where_.InKey(key).Fail("expected true or false, got " + JsonKind(value));
    return value.get<bool>();
}

const Json& TiledJson::List(const char* key) const {
    const Json& value = Required(key);
    if (!value.is_array()) where_.InKey(key).Fail("expected a list, got " + JsonKind(value));
    return value;
}

}  // namespace engine
