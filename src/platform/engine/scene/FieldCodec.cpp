/*
 * Holds the parts of field reading that need no template: number range checks, layer masks and
 * references. A reference is handled in two stages: ReadRefSpec checks its form while the file is
 * read, then ResolveRefObject and FindNamedComponent look up the target from a fix-up. Bad data is
 * reported by throwing FieldError without a location, which the caller adds.
 */
#include "platform/engine/scene/FieldCodec.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace engine {

std::string JsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unusable value";
    }
}

void ThrowExpected(const std::string& expected, const Json& got) { throw FieldError("expected " + expected + ", got " + JsonKind(got)); }

Json ObjectPathJson(const GameObject* object) { return object ? Json(object->Path()) : Json(nullptr); }

float ReadFloat(const Json& number) {
    const double wide = number.get<double>();
    // Converting a double beyond the float range is undefined, so 1e39 is refused before the cast.
    // The negated test also turns away NaN, for which both comparisons are false.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!(wide >= -kLargest && wide <= kLargest)) throw FieldError("the number " + number.dump() + " does not fit a float");
    return static_cast<float>(wide);
}

// The caller's array must have room for maxCount floats. Entries past the end of a shorter list
// keep what the caller put there, which is how optional trailing components get their defaults.
void ReadFloats(const Json& in, float* out, std::size_t minCount, std::size_t maxCount, const char* expected) {
    if (!in.is_array() || in.size() < minCount || in.size() > maxCount) ThrowExpected(expected, in);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!in[i].is_number()) ThrowExpected(expected, in);
        out[i] = ReadFloat(in[i]);
    }
}

void FieldCodec<LayerMask>::Read(LayerMask& out, const Json& in, LoadContext& context) {
    if (in.is_number_integer()) {
        // An unsigned number above the long long range converts to a negative one, so the test for
        // negatives refuses it too.
        const auto bits = in.get<long long>();
        if (bits < 0 || bits > 0xffffffffLL) throw FieldError("the layer mask " + in.dump() + " is out of range");
        out.value = static_cast<std::uint32_t>(bits);
        return;
    }
    if (!in.is_array()) ThrowExpected("a layer mask (a number or a list of layers)", in);
    // Collected in a local mask, so a bad entry leaves the field as it was.
    LayerMask mask;
    for (const Json& layer : in) {
        int number = -1;
        if (layer.is_string()) {
            number = context.engine().layers().NameToLayer(layer.get<std::string>());
            if (number < 0) throw FieldError("no layer is named '" + layer.get<std::string>() + "'");
        } else if (layer.is_number_integer()) {
            number = layer.get<int>();
            if (number < 0 || number > 31) throw FieldError("layer " + layer.dump() + " is outside 0-31");
        } else {
            ThrowExpected("a layer name or number", layer);
        }
        // Layers 0 and 3 give 1 | 8 = 9. Repeating a layer changes nothing, and an empty list
        // gives the mask 0.
        mask.value |= 1u << number;
    }
    out = mask;
}

RefSpec ReadRefSpec(const Json& in) {
    if (!in.is_object()) ThrowExpected("a reference ({\"ref\": id} or {\"asset\": path}) or null", in);
    RefSpec spec;
    for (const auto& [key, value] : in.items()) {
        if (!value.is_string()) throw FieldError("\"" + key + "\" of a reference must be a string");
        if (key == "ref") spec.id = value.get<std::string>();
        else if (key == "component") spec.component = value.get<std::string>();
        else if (key == "asset") spec.asset = value.get<std::string>();
        else throw FieldError("a reference has no \"" + key + "\"");
    }
    // True when both are given or neither is, so exactly one remains. "component" alone is not
    // enough.
    if (spec.id.empty() == spec.asset.empty()) throw FieldError("a reference names either \"ref\" or \"asset\"");
    return spec;
}

// Ids can be looked up only once the objects carrying them have been declared, so this belongs in
// a fix-up and not in the first reading.
GameObject& ResolveRefObject(const RefSpec& spec, LoadContext& context) {
    if (!spec.asset.empty()) return context.LoadPrefab(spec.asset);
    GameObject* object = context.FindId(spec.id);
    if (!object) throw FieldError("no object has id '" + spec.id + "'");
    return *object;
}

Component* FindNamedComponent(GameObject& object, const std::string& typeName, LoadContext& context) {
    const ComponentDescriptor* type = context.engine().registry().Find(typeName);
    if (!type) throw FieldError("unknown component type '" + typeName + "'");
    // The first match in component order wins, and a derived type counts: asking for "Collider2D"
    // can return a BoxCollider2D. The result is never null, as a miss throws.
    for (const auto& c : object.components())
        if (type->isInstance(*c)) return c.get();
    throw FieldError("'" + object.name() + "' has no " + typeName);
}

}  // namespace engine
