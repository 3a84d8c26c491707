#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/TiledLocation.h"

namespace engine {

// One custom property of a Tiled map, layer, tile or object, its value checked against its type.
struct TiledProperty {  // NOLINT(bugprone-exception-escape): its implicit move is noexcept; the check cannot see through Json's
    std::string name;
    // "string", "int", "float", "bool", "color", "file" or "object".
    std::string type;
    Json value;
};

// The "properties" list of a Tiled element, read and checked: every name given once, every type
// one of TiledProperty's, every value of its type ("int" a whole number, "float" finite, "color"
// "#AARRGGBB" or "#RRGGBB", "object" an object id, 0 for none).
class TiledProperties {
public:
    static TiledProperties Read(const Json& element, const TiledLocation& where);

    const std::vector<TiledProperty>& all() const { return properties_; }
    [[nodiscard]] const TiledProperty* Find(const std::string& name) const;

    // Refuses any property whose name is not listed.
    void AllowOnly(std::initializer_list<const char*> names, const TiledLocation& where) const;
    // The property's value when it is set; a fault when it has another type or is out of range.
    [[nodiscard]] std::optional<bool> Bool(const std::string& name, const TiledLocation& where) const;
    [[nodiscard]] std::optional<long long> Int(const std::string& name, long long min, long long max, const TiledLocation& where) const;

    // The value as scene data writes it: numbers, booleans and strings as they are, a colour as
    // [r, g, b, a], an object as {"ref": id} (null for none). `where` names the property.
    static Json SceneValue(const TiledProperty& property, const TiledLocation& where);

private:
    std::vector<TiledProperty> properties_;
};

}  // namespace engine
