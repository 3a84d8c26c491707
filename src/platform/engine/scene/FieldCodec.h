/*
 * Converts component fields between JSON and C++ values, choosing a codec by the field's type at
 * compile time. Read checks the JSON and throws FieldError on a mismatch, Write produces the
 * printed form, and Copy transfers a value to a clone. Most values are complete once read, but a
 * reference is only parsed and then deferred through LoadContext until its target can be found.
 * Lists pass each operation on to their element's codec, so lists of references, or of lists,
 * follow the same rules.
 */
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/scene/FloatJson.h"
#include "platform/engine/scene/LoadContext.h"

namespace engine {

using Json = nlohmann::json;

// How a value type is read from scene data, printed, and copied by Instantiate. Each
// specialisation provides TypeName(), Read(out, json, context), Write(value) and
// Copy(destination, source, cloneMap).
template <class V>
struct FieldCodec;

std::string JsonKind(const Json& value);
// A float as the shortest decimal that reads back as the same float (0.1f prints as 0.1).
[[noreturn]] void ThrowExpected(const std::string& expected, const Json& got);
// A JSON number as a float; FieldError when it is beyond the float range (it would become inf).
float ReadFloat(const Json& number);
// The object's path for printing a reference ("Arena/Left"), or null.
Json ObjectPathJson(const GameObject* object);

// For values that hold no reference to another object: a clone gets the same value, and the clone
// map is not needed.
template <class V>
struct PlainCopy {
    static void Copy(V& destination, const V& source, const CloneMap&) { destination = source; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static std::string TypeName() { return "bool"; }
    // Numbers are not taken as booleans, so 0 and 1 are refused.
    static void Read(bool& out, const Json& in, LoadContext&) {
        if (!in.is_boolean()) ThrowExpected("a boolean", in);
        out = in.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldCodec<V> : PlainCopy<V> {
    static std::string TypeName() { return "int"; }
    static void Read(V& out, const Json& in, LoadContext&) {
        if (in.is_number_integer()) {
            // Beyond long long, an unsigned number would read back negative.
            if (in.is_number_unsigned() &&
                in.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
                throw FieldError("the integer " + in.dump() + " is out of range");
            const auto wide = in.get<long long>();
            // The upper bound is compared as unsigned because the maximum of a 64-bit unsigned V
            // would turn into -1 as a long long; the wide > 0 test keeps negatives out of that
            // comparison. For an 8-bit unsigned V, 300 fails the upper bound and -1 the lower one.
            if (wide < static_cast<long long>(std::numeric_limits<V>::min()) ||
                (wide > 0 && static_cast<unsigned long long>(wide) > static_cast<unsigned long long>(std::numeric_limits<V>::max())))
                throw FieldError("the integer " + in.dump() + " is out of range");
            out = static_cast<V>(wide);
            return;
        }
        ThrowExpected("an integer", in);
    }
    static Json Write(const V& v) { return v; }
};

template <class V>
requires std::is_floating_point_v<V>
struct FieldCodec<V> : PlainCopy<V> {
    static std::string TypeName() { return "float"; }
    static void Read(V& out, const Json& in, LoadContext&) {
        if (!in.is_number()) ThrowExpected("a number", in);
        // Only float needs the narrowing check; wider types take the parsed double directly.
        if constexpr (std::is_same_v<V, float>) out = ReadFloat(in);
        else out = static_cast<V>(in.get<double>());
    }
    static Json Write(const V& v) {
        // A finite double keeps its full precision. NaN and the infinities survive the cast to
        // float, and FloatJson then writes them as strings, since JSON numbers cannot hold them.
        if constexpr (std::is_same_v<V, float>) return FloatJson(v);
        else return std::isfinite(v) ? Json(v) : FloatJson(static_cast<float>(v));
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(std::string& out, const Json& in, LoadContext&) {
        if (!in.is_string()) ThrowExpected("a string", in);
        out = in.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
};

void ReadFloats(const Json& in, float* out, std::size_t minCount, std::size_t maxCount, const char* expected);

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static std::string TypeName() { return "Vector2"; }
    static void Read(Vector2& out, const Json& in, LoadContext&) {
        // Read into a local array first, so a failure at the second number leaves the field
        // untouched.
        float v[2] = {};
        ReadFloats(in, v, 2, 2, "[x, y]");
        out = {v[0], v[1]};
    }
    static Json Write(const Vector2& v) { return Json::array({FloatJson(v.x), FloatJson(v.y)}); }
};

template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static std::string TypeName() { return "Vector3"; }
    static void Read(Vector3& out, const Json& in, LoadContext&) {
        // The zeros supply a missing z: [3, 4] becomes (3, 4, 0).
        float v[3] = {};
        ReadFloats(in, v, 2, 3, "[x, y] or [x, y, z]");
        out = {v[0], v[1], v[2]};
    }
    static Json Write(const Vector3& v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static std::string TypeName() { return "Color"; }
    static void Read(Color& out, const Json& in, LoadContext&) {
        // The last 1 supplies a missing alpha, so [1, 0, 0] is read as [1, 0, 0, 1].
        float v[4] = {1.f, 1.f, 1.f, 1.f};
        ReadFloats(in, v, 3, 4, "[r, g, b] or [r, g, b, a]");
        out = {v[0], v[1], v[2], v[3]};
    }
    static Json Write(const Color& v) { return Json::array({FloatJson(v.r), FloatJson(v.g), FloatJson(v.b), FloatJson(v.a)}); }
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
    static std::string TypeName() { return "LayerMask"; }
    // A number (the bits) or a list of layer names and numbers.
    static void Read(LayerMask& out, const Json& in, LoadContext& context);
    // Written as bits even when read from a list: layers 0 and 3 come out as 9, which Read accepts
    // again.
    static Json Write(const LayerMask& v) { return v.value; }
};

template <NamedEnum E>
struct FieldCodec<E> : PlainCopy<E> {
    static std::string TypeName() { return engine::TypeName<E>(); }
    static void Read(E& out, const Json& in, LoadContext&) {
        if (in.is_string()) {
            // Names must match exactly, including case. If two entries share a name, the first one
            // wins.
            for (const auto& [value, name] : EnumNames<E>::entries)
                if (name == in.get<std::string>()) {
                    out = value;
                    return;
                }
            throw FieldError("'" + in.get<std::string>() + "' is not a value of " + TypeName());
        }
        if (in.is_number_integer()) {
            // A number is accepted only when an entry has that value, so a combination of flags
            // without its own entry is refused.
            for (const auto& [value, name] : EnumNames<E>::entries)
                if (static_cast<long long>(value) == in.get<long long>()) {
                    out = value;
                    return;
                }
            throw FieldError(in.dump() + " is not a value of " + TypeName());
        }
        ThrowExpected("a name of " + TypeName(), in);
    }
    static Json Write(const E& v) {
        const std::string_view name = EnumName(v);
        // A value with no entry has no name and is written as its number.
        return name.empty() ? Json(static_cast<long long>(v)) : Json(std::string(name));
    }
};

// The object a reference in scene data names: {"ref": id} or {"ref": id, "component": Type}, or
// a template {"asset": path}. Resolved after every object of the file exists.
struct RefSpec {
    std::string id;
    std::string component;
    std::string asset;
};
RefSpec ReadRefSpec(const Json& in);
GameObject& ResolveRefObject(const RefSpec& spec, LoadContext& context);
// The component of the given registered type on the object (derived types included).
Component* FindNamedComponent(GameObject& object, const std::string& typeName, LoadContext& context);

template <class T>
struct FieldCodec<Ref<T>> {
    static std::string TypeName() { return "Ref<" + engine::TypeName<T>() + ">"; }

    // Null takes effect at once. Otherwise the form of the reference is checked now and its target
    // is looked up in RunFixups, so a reference may name an object that comes later in the file.
    static void Read(Ref<T>& out, const Json& in, LoadContext& context) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        RefSpec spec = ReadRefSpec(in);
        // The fix-up holds references to the field and the context, not copies. Both must stay
        // alive, and the field must not move, until RunFixups has run.
        context.Defer([&out, spec = std::move(spec), &context] { out = Resolve(spec, context); });
    }

    static Json Write(const Ref<T>& v) {
        T* target = v.get();
        if (!target) return nullptr;
        // A component reference prints the path of its object, without the component's type. This
        // form is for output: Read takes an object or null, not a path string.
        if constexpr (std::is_same_v<T, GameObject>) return ObjectPathJson(target);
        else return ObjectPathJson(&target->gameObject());
    }

    static void Copy(Ref<T>& destination, const Ref<T>& source, const CloneMap& map) {
        T* target = source.get();
        // A target inside the cloned tree is replaced by its copy, so a clone refers to its own
        // parts; a target outside it, or null, is kept as it is. The static_cast relies on the map
        // pairing each object with a copy of the same type.
        if (Object* copy = target ? map.Find(target) : nullptr) destination = static_cast<T*>(copy);
        else destination = source;
    }

private:
    static T* Resolve(const RefSpec& spec, LoadContext& context) {
        GameObject& object = ResolveRefObject(spec, context);
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!spec.component.empty()) throw FieldError("an object reference takes no \"component\"");
            return &object;
        } else {
            T* found = nullptr;
            if (!spec.component.empty()) {
                // The component name comes from data and may be unrelated to T. A Ref to a
                // Rigidbody2D that names "BoxCollider2D" can find that collider, but the cast
                // gives null and the reference is refused.
                found = dynamic_cast<T*>(FindNamedComponent(object, spec.component, context));
                if (!found) throw FieldError("component " + spec.component + " is not a " + engine::TypeName<T>());
            } else {
                found = object.GetComponent<T>();
                if (!found) throw FieldError("'" + object.name() + "' has no " + engine::TypeName<T>());
            }
            return found;
        }
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string TypeName() { return "list of " + FieldCodec<V>::TypeName(); }
    static void Read(std::vector<V>& out, const Json& in, LoadContext& context) {
        if (!in.is_array()) ThrowExpected("a list", in);
        // Sized before reading so the references of the elements stay where fix-ups find them.
        out.clear();
        out.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            // Adds the index to the field path. A fix-up deferred by the element records its
            // location inside this scope, so a late error still names the element, as in
            // "targets[2]".
            auto scope = context.InField("[" + std::to_string(i) + "]");
            try {
                // std::vector<bool> packs its elements and has no bool& to pass to Read, so the
                // value goes through a local.
                if constexpr (std::is_same_v<V, bool>) {
                    bool element = false;
                    FieldCodec<bool>::Read(element, in[i], context);
                    out[i] = element;
                } else {
                    FieldCodec<V>::Read(out[i], in[i], context);
                }
            } catch (const FieldError& e) {
                // Reported here, while the index is still part of the location; further out, the
                // message would name only the list.
                context.Fail(e.what());
            }
        }
    }
    static Json Write(const std::vector<V>& v) {
        Json out = Json::array();
        for (const V& element : v) out.push_back(FieldCodec<V>::Write(element));
        return out;
    }
    static void Copy(std::vector<V>& destination, const std::vector<V>& source, const CloneMap& map) {
        if constexpr (std::is_same_v<V, bool>) {
            destination = source;
        } else {
            destination.resize(source.size());
            // Copied element by element so that references inside the list are redirected to the
            // clone's own objects, which a plain vector assignment would not do.
            for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<V>::Copy(destination[i], source[i], map);
        }
    }
};

}  // namespace engine
