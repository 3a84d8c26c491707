/*
 * Reads the "properties" list of a Tiled element into name, type and value, and hands the values
 * out by type. Read passes each value through CheckValue before storing it, so Bool, Int and
 * SceneValue need only compare the type name before taking the value. An absent list or property
 * is not a fault here: Read gives an empty list, and Find, Bool and Int an empty result. Faults
 * are reported at the property's name once that is known.
 */
#include "platform/engine/scene/TiledProperties.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <set>

namespace engine {

namespace {

bool IsColorText(const std::string& text) {
    // The length test comes first, so an empty text never reaches text[0].
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // The cast matters: std::isxdigit is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Turns two hex digits into 0..1: "80" is 128, which gives about 0.502. The text must have passed
// IsColorText, as std::stoi throws on anything that is not a number.
float ColorByte(const std::string& text, std::size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.f; }

void CheckValue(const TiledProperty& property, const TiledLocation& where) {
    const Json& value = property.value;
    const std::string& type = property.type;
    if (type == "string" || type == "file") {
        if (!value.is_string()) where.Fail("a " + type + " property needs a string, got " + JsonKind(value));
    } else if (type == "int") {
        // The JSON library keeps large positive numbers as unsigned. One above the long long
        // maximum, such as 9223372036854775808, would change its value when read as long long, so
        // it is refused.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() &&
             value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())))
            where.Fail("an int property needs a whole number, got " + value.dump());
    } else if (type == "float") {
        // Whole numbers pass as well: 3 is a valid float value.
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            where.Fail("a float property needs a finite number, got " + value.dump());
    } else if (type == "bool") {
        if (!value.is_boolean()) where.Fail("a bool property needs true or false, got " + value.dump());
    } else if (type == "color") {
        if (!value.is_string() || !IsColorText(value.get<std::string>()))
            where.Fail("a color property needs \"#AARRGGBB\" or \"#RRGGBB\", got " + value.dump());
    } else if (type == "object") {
        // An unsigned value too large for long long converts to a negative one, so the same test
        // refuses it.
        if (!value.is_number_integer() || value.get<long long>() < 0)
            where.Fail("an object property needs an object id, got " + value.dump());
    } else {
        where.Fail("properties of type '" + type + "' are not supported (string, int, float, bool, color, file, object)");
    }
}

}  // namespace

TiledProperties TiledProperties::Read(const Json& element, const TiledLocation& where) {
    TiledProperties read;
    if (!element.contains("properties")) return read;
    const Json& list = element["properties"];
    if (!list.is_array()) where.InKey("properties").Fail("expected a list of properties, got " + JsonKind(list));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // Entries are located by their index, from properties[0], until their name has been read.
        const TiledLocation at = where.InKey("properties[" + std::to_string(i) + "]");
        if (!entry.is_object()) at.Fail("expected a property, got " + JsonKind(entry));
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            at.Fail("a property needs a name");
        TiledProperty property;
        property.name = entry["name"].get<std::string>();
        const TiledLocation named = where.InProperty(property.name);
        // Refusing repeats here is what lets Find stop at the first match.
        if (!seen.insert(property.name).second) named.Fail("the property is given twice");
        // An entry without a type is a string: {"name": "tag", "value": "Enemy"} can be applied as
        // a tag.
        property.type = "string";
        if (entry.contains("type")) {
            if (!entry["type"].is_string()) named.Fail("the property's type must be a name");
            property.type = entry["type"].get<std::string>();
        }
        if (!entry.contains("value")) named.Fail("the property has no value");
        property.value = entry["value"];
        CheckValue(property, named);
        read.properties_.push_back(std::move(property));
    }
    return read;
}

// The pointer leads into properties_, so it is valid only while this list lives.
const TiledProperty* TiledProperties::Find(const std::string& name) const {
    for (const TiledProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Stops at the first unlisted property and names the accepted ones in the message. An empty list
// of names refuses every property.
void TiledProperties::AllowOnly(std::initializer_list<const char*> names, const TiledLocation& where) const {
    for (const TiledProperty& p : properties_) {
        bool known = false;
        std::string list;
        for (const char* name : names) {
            known = known || p.name == name;
            list += std::string(list.empty() ? "" : ", ") + name;
        }
        if (!known)
            where.InProperty(p.name).Fail("unknown property" +
                                          (list.empty() ? std::string(" (none is read here)") : " (known: " + list + ")"));
    }
}

// An unset property gives nullopt, which lets the caller choose the default. Nothing is converted:
// an int 1 is a fault, not true.
std::optional<bool> TiledProperties::Bool(const std::string& name, const TiledLocation& where) const {
    const TiledProperty* p = Find(name);
    if (!p) return std::nullopt;
    if (p->type != "bool") where.InProperty(name).Fail("expected a bool property, got " + p->type);
    return p->value.get<bool>();
}

std::optional<long long> TiledProperties::Int(const std::string& name, long long min, long long max, const TiledLocation& where) const {
    const TiledProperty* p = Find(name);
    if (!p) return std::nullopt;
    if (p->type != "int") where.InProperty(name).Fail("expected an int property, got " + p->type);
    const long long value = p->value.get<long long>();
    // Both ends are accepted: with 0..10, the values 0 and 10 pass and 11 is a fault.
    if (value < min || value > max)
        where.InProperty(name).Fail(std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

// Expects a property that came from Read, since the text and number conversions below do not check
// the value again.
Json TiledProperties::SceneValue(const TiledProperty& property, const TiledLocation& where) {
    if (property.type == "color") {
        const std::string text = property.value.get<std::string>();
        // Tiled writes the alpha first when there is one.
        if (text.size() == 7) return Json::array({ColorByte(text, 1), ColorByte(text, 3), ColorByte(text, 5), 1.f});
        // For "#80ff0000" the alpha is at 1, red at 3, green at 5 and blue at 7, which gives [1,
        // 0, 0, 0.502].
        return Json::array({ColorByte(text, 3), ColorByte(text, 5), ColorByte(text, 7), ColorByte(text, 1)});
    }
    if (property.type == "object") {
        const long long id = property.value.get<long long>();
        if (id == 0) return nullptr;
        // The id becomes text, the form under which TiledObjectBuilder declares its objects.
        return Json{{"ref", std::to_string(id)}};
    }
    if (property.type == "file") where.Fail("a file property cannot set a field; use a string naming the asset");
    return property.value;
}

}  // namespace engine
