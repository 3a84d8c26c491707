/*
 * Converts save records to JSON and back by walking the field list that each record's Reflect
 * hands to a visitor. FieldWriter and FieldReader are the two visitors; they and the value
 * converters call each other until only plain values are left. On the way in, the root's "$type"
 * member picks the record type. Reading carries a JSON path down through the calls, and the first
 * mismatch throws a SaveJsonError with that path.
 */
#include "progress/SaveFileJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/scene/FloatJson.h"
#include "progress/SaveJsonError.h"

namespace brontovex {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// StarFlags is written by the same loop as a vector but read by a branch of its own, since it is
// sized up front and filled with Set instead of push_back.
template <class T>
struct IsList : IsVector<T> {};
template <>
struct IsList<StarFlags> : std::true_type {};

const char* KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) { throw SaveJsonError(path + ": " + reason); }

[[noreturn]] void Expected(const std::string& path, const std::string& what, const Json& got) {
    Refuse(path, "expected " + what + ", got " + KindOf(got));
}

// A string that names no non-finite value falls through to the number test and is refused there.
float FloatFromJson(const Json& in, const std::string& path) {
    if (in.is_string())
        if (const std::optional<float> named = engine::NonFiniteFloatNamed(in.get_ref<const std::string&>())) return *named;
    if (!in.is_number()) Expected(path, "a number (or \"NaN\", \"Infinity\", \"-Infinity\")", in);
    const double value = in.get<double>();
    // Tested as a double, since converting a double beyond the float range is undefined: 1e39
    // exceeds about 3.4e38 and is refused, while 0.1 is merely rounded.
    if (std::abs(value) > std::numeric_limits<float>::max()) Refuse(path, in.dump() + " is out of range for a float");
    return static_cast<float>(value);
}

// Declared ahead because FieldWriter::Field and ToJsonValue call each other.
template <class V>
Json ToJsonValue(const V& value);

template <class R>
class FieldWriter {
public:
    FieldWriter(const R& record, Json& out) : record_(record), out_(out) {}

    template <class V, class C>
    FieldWriter& Field(std::string name, V C::*member) {
        // ordered_json keeps insertion order, so the members come out in the order Reflect names
        // them.
        out_[std::move(name)] = ToJsonValue<V>(record_.*member);
        return *this;
    }

private:
    const R& record_;
    Json& out_;
};

template <class V>
Json ToJsonValue(const V& value) {
    if constexpr (std::is_same_v<V, float>) {
        return engine::FloatJson(value);
    } else if constexpr (std::is_integral_v<V> || std::is_same_v<V, std::string>) {  // bool included
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        const std::string_view name = engine::EnumName(value);
        return name.empty() ? Json(static_cast<std::underlying_type_t<V>>(value)) : Json(std::string(name));
    } else if constexpr (IsOptional<V>::value) {
        return value ? ToJsonValue<typename V::value_type>(*value) : Json(nullptr);
    } else if constexpr (IsList<V>::value) {
        Json items = Json::array();
        for (const auto& item : value) items.push_back(ToJsonValue<std::remove_cvref_t<decltype(item)>>(item));
        return items;
    } else {
        Json object = Json::object();
        FieldWriter<V> writer(value, object);
        V::Reflect(writer);
        return object;
    }
}

template <class V>
void FromJsonValue(const Json& in, V& out, const std::string& path);

// Fills a record from a JSON object and notes each name it handles. It holds references to the
// object, the record and the path, so all three must outlive it.
template <class R>
class FieldReader {
public:
    FieldReader(const Json& in, R& record, const std::string& path) : in_(in), record_(record), path_(path) {}

    template <class V, class C>
    FieldReader& Field(std::string name, V C::*member) {
        const auto found = in_.find(name);
        // An optional without a value has to be given as null: leaving the member out is refused
        // whatever its type.
        if (found == in_.end()) Refuse(path_, "lacks the member \"" + name + "\"");
        FromJsonValue<V>(*found, record_.*member, path_ + "." + name);
        names_.push_back(std::move(name));
        return *this;
    }

    // Refuses members the record does not have; `$type` is allowed on the root.
    void RequireNoOthers(bool root) const {
        // names_ is filled by Field, so this check works only after Reflect has run; before that,
        // even the record's own members would look unknown.
        for (const auto& [key, value] : in_.items()) {
            if (root && key == "$type") continue;
            bool known = false;
            for (const std::string& name : names_) known = known || name == key;
            if (!known) Refuse(path_, "has no member \"" + key + "\"");
        }
    }

private:
    const Json& in_;
    R& record_;
    const std::string& path_;
    std::vector<std::string> names_;
};

template <class R>
void RecordFromJson(const Json& in, R& out, const std::string& path, bool root) {
    if (!in.is_object()) Expected(path, "an object", in);
    FieldReader<R> reader(in, out, path);
    R::Reflect(reader);
    reader.RequireNoOthers(root);
}

// Picks the conversion by type at compile time. The bool branch has to come before the integral
// one, because bool is an integral type too and would otherwise be read as a number. A type that
// matches no branch is treated as a record with its own Reflect.
template <class V>
void FromJsonValue(const Json& in, V& out, const std::string& path) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!in.is_boolean()) Expected(path, "a boolean", in);
        out = in.get<bool>();
    } else if constexpr (std::is_same_v<V, float>) {
        out = FloatFromJson(in, path);
    } else if constexpr (std::is_integral_v<V>) {
        if (!in.is_number_integer()) Expected(path, "an integer", in);
        // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64
        // would turn into -1 and pass. For an int32 member, 3000000000 is above 2147483647 and is
        // refused, while -5 takes the signed comparison and fits.
        const bool fits = in.is_number_unsigned() ? in.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<V>::max())
                                                  : in.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<V>::min()) &&
                                                        in.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<V>::max());
        if (!fits) Refuse(path, in.dump() + " is out of range");
        out = in.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!in.is_string()) Expected(path, "a string", in);
        out = in.get<std::string>();
    } else if constexpr (std::is_enum_v<V>) {
        std::string names;
        // Collects the names passed so far, so that after a loop without a match the error can
        // list all the choices.
        for (const auto& [value, name] : engine::EnumNames<V>::entries) {
            if (in.is_string() && in.get_ref<const std::string&>() == name) {
                out = value;
                return;
            }
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        if (in.is_string()) Refuse(path, in.dump() + " is none of " + names);
        Expected(path, "one of " + names, in);
    } else if constexpr (IsOptional<V>::value) {
        if (in.is_null()) out.reset();
        else FromJsonValue<typename V::value_type>(in, out.emplace(), path);
    } else if constexpr (IsVector<V>::value) {
        if (!in.is_array()) Expected(path, "an array", in);
        out.clear();
        out.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename V::value_type item{};
            FromJsonValue<typename V::value_type>(in[i], item, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<V, StarFlags>) {
        if (!in.is_array()) Expected(path, "an array", in);
        // Parentheses matter: braces would choose the constructor that takes a list of bools. The
        // length is settled here, so each Set below is in range.
        StarFlags flags(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            bool collected = false;
            FromJsonValue<bool>(in[i], collected, path + "[" + std::to_string(i) + "]");
            flags.Set(i, collected);
        }
        out = std::move(flags);
    } else {
        RecordFromJson(in, out, path, false);
    }
}

// Reads the record if the type name is Root's, and otherwise returns false with record untouched.
// The data goes into a local first, so an error halfway through leaves no partial result in
// record.
template <class Root>
bool ReadRootIf(const Json& json, const std::string& type, SaveRecord& record) {
    if (type != nrbf::TypeIdentity<Root>::name) return false;
    Root root;
    RecordFromJson(json, root, "$", true);
    record = std::move(root);
    return true;
}

}  // namespace

nlohmann::ordered_json SaveFileJson::ToJson(const SaveRecord& record) {
    Json json = Json::object();
    // Set before the update so that "$type" is the first member.
    json["$type"] = std::string(SaveRecordTypeName(record));
    std::visit([&](const auto& root) { json.update(ToJsonValue(root)); }, record);
    return json;
}

SaveRecord SaveFileJson::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) Expected("$", "an object", json);
    const auto type = json.find("$type");
    if (type == json.end()) Refuse("$", "lacks \"$type\", which names the record");
    if (!type->is_string()) Expected("$.$type", "a string", *type);
    SaveRecord record;
    const std::string& name = type->get_ref<const std::string&>();
    // The first matching name decides: if its content is faulty, the error is thrown and no other
    // type is tried.
    if (ReadRootIf<Progress>(json, name, record) || ReadRootIf<SerializedAchievements>(json, name, record) ||
        ReadRootIf<SoundSettings>(json, name, record))
        return record;
    Refuse("$.$type", "\"" + name + "\" is none of \"Progress\", \"SerializedAchievements\", \"SoundSettings\"");
}

}  // namespace brontovex
