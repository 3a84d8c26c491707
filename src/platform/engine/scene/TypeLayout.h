#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Errors.h"
#include "platform/engine/scene/FieldCodec.h"

namespace engine {

// One editor field or read-only value of a registered type, working on an object of that type.
class FieldAccessor {
public:
    FieldAccessor(std::string name, bool editable) : name_(std::move(name)), editable_(editable) {}
    virtual ~FieldAccessor() = default;

    const std::string& name() const { return name_; }
    // Editor fields are read from scene data, set by scenarios and copied by Instantiate;
    // read-only values are only printed.
    bool editable() const { return editable_; }
    virtual std::string TypeName() const = 0;
    // The names a field of an enum type takes, in declaration order; empty for other types.
    virtual std::vector<std::string> ValueNames() const { return {}; }
    virtual void Read(void* owner, const Json& value, LoadContext& context) const = 0;
    virtual Json Write(const void* owner) const = 0;
    virtual void Copy(const void* source, void* destination, const CloneMap& map) const = 0;

private:
    std::string name_;
    bool editable_;
};

// Checks a value read for a field before it is stored: throws ArgumentError, naming the field
// by the given name, when the value is out of the field's range.
template <class V>
using FieldCheck = std::function<void(std::string_view field, const V& value)>;

template <class Owner, class V>
class MemberField final : public FieldAccessor {
public:
    MemberField(std::string name, V Owner::*member, bool editable, FieldCheck<V> check = {})
        : FieldAccessor(std::move(name), editable), member_(member), check_(std::move(check)) {}
    std::string TypeName() const override { return FieldCodec<V>::TypeName(); }
    std::vector<std::string> ValueNames() const override {
        std::vector<std::string> names;
        if constexpr (NamedEnum<V>)
            for (const auto& entry : EnumNames<V>::entries) names.emplace_back(entry.second);
        return names;
    }
    void Read(void* owner, const Json& value, LoadContext& context) const override {
        V& stored = static_cast<Owner*>(owner)->*member_;
        if (!check_) {
            FieldCodec<V>::Read(stored, value, context);
            return;
        }
        // Read aside, so a refused value leaves the field as it was.
        V read = stored;
        FieldCodec<V>::Read(read, value, context);
        try {
            check_(name(), read);
        } catch (const ArgumentError& e) {
            throw FieldError(e.what());
        }
        stored = read;
    }
    Json Write(const void* owner) const override { return FieldCodec<V>::Write(static_cast<const Owner*>(owner)->*member_); }
    void Copy(const void* source, void* destination, const CloneMap& map) const override {
        if (editable()) FieldCodec<V>::Copy(static_cast<Owner*>(destination)->*member_, static_cast<const Owner*>(source)->*member_, map);
    }

private:
    V Owner::*member_;
    FieldCheck<V> check_;
};

template <class Owner, class Getter>
class ComputedValue final : public FieldAccessor {
public:
    using V = std::decay_t<std::invoke_result_t<Getter, const Owner&>>;
    ComputedValue(std::string name, Getter getter) : FieldAccessor(std::move(name), false), getter_(std::move(getter)) {}
    std::string TypeName() const override { return FieldCodec<V>::TypeName(); }
    void Read(void*, const Json&, LoadContext&) const override { throw FieldError("'" + name() + "' is read-only"); }
    Json Write(const void* owner) const override { return FieldCodec<V>::Write(getter_(*static_cast<const Owner*>(owner))); }
    void Copy(const void*, void*, const CloneMap&) const override {}

private:
    Getter getter_;
};

// A public method that buttons, bindings and scenarios may call by name.
struct MethodInfo {
    std::string name;
    std::vector<std::string> parameterTypes;
    // Decodes the arguments (a JSON list) and calls the method; returns its result, or null.
    std::function<Json(void* owner, const Json& arguments, LoadContext& context)> invoke;
};

// The fields, values and methods of a registered type.
struct TypeLayout {
    std::vector<std::unique_ptr<FieldAccessor>> fields;
    std::vector<MethodInfo> methods;

    [[nodiscard]] const FieldAccessor* FindField(std::string_view name) const {
        for (const auto& f : fields)
            if (f->name() == name) return f.get();
        return nullptr;
    }
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view name) const {
        for (const auto& m : methods)
            if (m.name == name) return &m;
        return nullptr;
    }
};

}  // namespace engine
