#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/TiledLocation.h"

namespace engine {

// The keys of a Tiled JSON element, read with checks: a fault names the element and the key.
class TiledJson {
public:
    TiledJson(const Json& element, TiledLocation where) : element_(element), where_(std::move(where)) {}

    const Json& element() const { return element_; }
    const TiledLocation& where() const { return where_; }
    bool Has(const char* key) const { return element_.contains(key); }

    // A whole number in [min, max]; `fallback` when the key is missing, else the key is required.
    long long Int(const char* key, long long min, long long max, std::optional<long long> fallback = std::nullopt) const;
    // A finite number within ±limit.
    double Number(const char* key, double limit, std::optional<double> fallback = std::nullopt) const;
    std::string String(const char* key, std::optional<std::string> fallback = std::nullopt) const;
    bool Bool(const char* key, bool fallback) const;
    const Json& List(const char* key) const;

private:
    const Json& Required(const char* key) const;

    const Json& element_;
    TiledLocation where_;
};

}  // namespace engine
