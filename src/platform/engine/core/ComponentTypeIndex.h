#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

std::uint32_t NextComponentTypeIndex();

// A small dense number per concrete component type, given the first time the type is used.
template <class T>
std::uint32_t ComponentTypeIndex() {
    static const std::uint32_t index = NextComponentTypeIndex();
    return index;
}

// Whether a component whose concrete type has the given index is a T. The answer depends on the
// concrete type only, so it is worked out once per pair of types and then read from a table.
template <class T, class C>
bool IsComponentOf(std::uint32_t concreteIndex, C* component) {
    if constexpr (std::is_final_v<T>) {
        return concreteIndex == ComponentTypeIndex<T>();
    } else {
        static std::vector<std::int8_t> known;
        if (concreteIndex >= known.size()) known.resize(concreteIndex + 1, -1);
        if (known[concreteIndex] < 0) known[concreteIndex] = dynamic_cast<const T*>(component) != nullptr;
        return known[concreteIndex] != 0;
    }
}

}  // namespace engine
