#pragma once

#include <string_view>
#include <utility>

namespace engine {

// Names of an enumeration's values for scene data and printing. Specialise with
//   template <> struct EnumNames<MyEnum> {
//       static constexpr std::pair<MyEnum, std::string_view> entries[] = {{MyEnum::A, "A"}, ...};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return name;
    return {};
}

}  // namespace engine
