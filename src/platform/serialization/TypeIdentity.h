#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace nrbf {

// How a class or an enumeration is named in a stream. Specialise it for each type a stream
// carries:
//
//   template <> struct nrbf::TypeIdentity<Progress> {
//       static constexpr std::string_view name = "Progress";
//       static constexpr std::string_view library = "Brontovex, Version=1.0.0.0, ...";
//   };
//
// An enumeration also gives `static bool IsDefined(E)`, with which decoding refuses other values.
// An empty library names the core library, whose types need no library record.
template <class T>
struct TypeIdentity;

template <class T>
concept Identified = requires {
    { TypeIdentity<T>::name } -> std::convertible_to<std::string_view>;
    { TypeIdentity<T>::library } -> std::convertible_to<std::string_view>;
};

// A class whose members a stream carries, declared once by `static void Reflect(auto& t)` with
// one `t.Field("Name", &T::Name)` per member in stream order.
template <class T>
concept SavedClass = std::is_class_v<T> && std::is_default_constructible_v<T> && Identified<T>;

template <class E>
concept SavedEnum = std::is_enum_v<E> && Identified<E> && requires(E value) {
    { TypeIdentity<E>::IsDefined(value) } -> std::convertible_to<bool>;
};

}  // namespace nrbf
