/*
 * Records what a type declares in its Reflect into a TypeLayout, and uses such layouts to read,
 * write and copy plain records as JSON. Field, Value and Method each add one entry and first
 * remove an earlier one of the same name, so a type that calls its base's Reflect first can then
 * declare an entry again. A method entry keeps a call that turns JSON arguments into C++ values
 * and the result back into JSON. For records, RecordLayout runs Reflect once, and the FieldCodec
 * at the end walks the fields it gathered.
 */
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/scene/TypeLayout.h"

namespace engine {

// What a type's Reflect(auto& t) uses to declare, next to its members, the editor fields
// (read from scene data, defaults from the constructor), read-only values and callable methods:
//
//   static void Reflect(auto& t) {
//       Base::Reflect(t);
//       t.Field("enemiesCount", &Spawner::enemiesCount);
//       t.Value("spawnedCount", &Spawner::spawnedCount);
//       t.Method("SetSpawnerStatus", &Spawner::SetSpawnerStatus);
//   }
template <class T>
class TypeBuilder {
public:
    // The layout is borrowed and must outlive the builder. The builder itself may go once Reflect
    // returns, as no stored entry refers to it.
    explicit TypeBuilder(TypeLayout& layout) : layout_(layout) {}

    // C is deduced apart from T because a pointer to an inherited member names the base that
    // declares it. The cast then makes it a member pointer of T, the type the entry works on.
    template <class V, class C>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
        Replace(std::make_unique<MemberField<T, V>>(std::move(name), static_cast<V T::*>(member), true));
        return *this;
    }

    // An editor field whose values are checked before they are stored (see FieldChecks.h).
    template <class V, class C, class Check>
    requires std::is_invocable_v<Check, std::string_view, const V&> TypeBuilder& Field(std::string name, V C::*member, Check check) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
        Replace(std::make_unique<MemberField<T, V>>(std::move(name), static_cast<V T::*>(member), true, FieldCheck<V>(std::move(check))));
        return *this;
    }

    // Differs from Field only in the last argument, which makes the entry read-only.
    template <class V, class C>
    TypeBuilder& Value(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the value belongs to another type");
        Replace(std::make_unique<MemberField<T, V>>(std::move(name), static_cast<V T::*>(member), false));
        return *this;
    }

    // Takes anything callable with a const T, such as a lambda, for a value that no single member
    // holds.
    template <class Getter>
    requires std::is_invocable_v<Getter, const T&> TypeBuilder& Value(std::string name, Getter getter) {
        Replace(std::make_unique<ComputedValue<T, Getter>>(std::move(name), std::move(getter)));
        return *this;
    }

    // Const and non-const member functions have different pointer types, hence the two overloads.
    // Both wrap the call in a lambda of the same shape for AddMethod.
    template <class R, class C, class... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
        return AddMethod<R, Args...>(std::move(name), [method](T& owner, Args... args) -> R { return (owner.*method)(args...); });
    }

    template <class R, class C, class... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...) const) {
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
        return AddMethod<R, Args...>(std::move(name), [method](T& owner, Args... args) -> R { return (owner.*method)(args...); });
    }

private:
    // Decaying the parameter types drops const and references, so a `const std::string&` parameter
    // uses the codec of std::string.
    template <class R, class... Args, class Call>
    TypeBuilder& AddMethod(std::string name, Call call) {
        MethodInfo info;
        info.name = std::move(name);
        (info.parameterTypes.push_back(FieldCodec<std::decay_t<Args>>::TypeName()), ...);
        // The name is copied into the lambda because `info` is moved into the layout below. The
        // owner pointer must have been made from a T*, as the cast back from void* checks nothing.
        info.invoke = [call, methodName = info.name](void* owner, const Json& arguments, LoadContext& context) -> Json {
            return Invoke<R, Args...>(*static_cast<T*>(owner), call, methodName, arguments, context, std::index_sequence_for<Args...>{});
        };
        std::erase_if(layout_.methods, [&](const MethodInfo& m) { return m.name == info.name; });
        layout_.methods.push_back(std::move(info));
        return *this;
    }

    // The new entry goes to the end: declaring `a` again after `a` and `b` leaves the order `b`,
    // `a`.
    void Replace(std::unique_ptr<FieldAccessor> field) {
        // A derived type may declare again a field of its base, with its own default.
        std::erase_if(layout_.fields, [&](const auto& f) { return f->name() == field->name(); });
        layout_.fields.push_back(std::move(field));
    }

    template <class R, class... Args, class Call, std::size_t... I>
    static Json Invoke(T& owner, const Call& call, const std::string& name, const Json& arguments, LoadContext& context,
                       std::index_sequence<I...>) {
        // Null arguments count as an empty list, so a method without parameters can be called with
        // either.
        const Json list = arguments.is_null() ? Json::array() : arguments;
        if (!list.is_array() || list.size() != sizeof...(Args))
            throw FieldError(name + " takes " + std::to_string(sizeof...(Args)) + " argument(s)");
        // Holds the arguments by value for the length of the call, so reference parameters have
        // something to refer to. All of them are read before the call, and a bad one throws
        // without the method having run.
        std::tuple<std::decay_t<Args>...> values;
        (FieldCodec<std::decay_t<Args>>::Read(std::get<I>(values), list[I], context), ...);
        // Has to come before the call: an argument that refers to an object may be set only by a
        // fixup.
        context.RunFixups();
        if constexpr (std::is_void_v<R>) {
            call(owner, std::get<I>(values)...);
            return nullptr;
        } else {
            return FieldCodec<std::decay_t<R>>::Write(call(owner, std::get<I>(values)...));
        }
    }

    TypeLayout& layout_;
};

// Plain records (a level's SceneProgress, a list entry) are read as JSON objects of their fields.
template <class R>
concept ReflectedRecord = !std::is_base_of_v<Object, R> && std::is_default_constructible_v<R> && requires(TypeBuilder<R> & builder) {
    // Only has to compile: a type without a fitting Reflect is simply not a record and leaves
    // FieldCodec to its other forms.
    R::Reflect(builder);
};

// The layout is built on the first call for each R and kept until the program ends, so the
// returned reference and the fields in it stay valid. The language makes this initialisation
// thread-safe.
template <ReflectedRecord R>
const TypeLayout& RecordLayout() {
    static const TypeLayout layout = [] {
        TypeLayout built;
        TypeBuilder<R> builder(built);
        R::Reflect(builder);
        return built;
    }();
    return layout;
}

template <ReflectedRecord R>
struct FieldCodec<R> {
    static std::string TypeName() { return engine::TypeName<R>(); }
    static void Read(R& out, const Json& in, LoadContext& context) {
        if (!in.is_object()) ThrowExpected("an object of " + TypeName() + " fields", in);
        const TypeLayout& layout = RecordLayout<R>();
        // Goes through the keys of the JSON, not the fields of the record. A field that is not
        // mentioned keeps the value `out` came with, while an unknown or read-only key is a fault.
        for (const auto& [key, value] : in.items()) {
            const FieldAccessor* field = layout.FindField(key);
            if (!field || !field->editable()) throw FieldError(TypeName() + " has no field '" + key + "'");
            auto scope = context.InField(key);
            try {
                field->Read(&out, value, context);
            } catch (const FieldError& e) {
                // `scope` is declared outside the try block, so it still exists here and the fault
                // can name the key.
                context.Fail(e.what());
            }
        }
    }
    // Writes each declared entry, read-only values included, although Read accepts only the
    // editable ones.
    static Json Write(const R& v) {
        Json out = Json::object();
        for (const auto& field : RecordLayout<R>().fields) out[field->name()] = field->Write(&v);
        return out;
    }
    static void Copy(R& destination, const R& source, const CloneMap& map) {
        // The plain assignment also carries over members that Reflect does not declare. It has to
        // come first, or it would overwrite what the fields copy with the help of the map.
        destination = source;
        for (const auto& field : RecordLayout<R>().fields) field->Copy(&source, &destination, map);
    }
};

}  // namespace engine
