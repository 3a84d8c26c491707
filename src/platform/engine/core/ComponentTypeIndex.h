#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

std::uint32_t NextComponentTypeIndex();

// A small dense number per concrete component type, given the first time the type is used.
template <class T>
std::uint32_t ComponentTypeIndex() {
    static const std::uint32_t index = NextComponentTypeIndex();
    return index;
}

// Answers whether a component whose concrete type has a given index is a T. The answer depends
// on the concrete type only, so it is worked out once per pair of types and then read from a
// table.
template <class T>
class ComponentMatcher {
public:
    template <class C>
    static bool Matches(std::uint32_t concreteIndex, C* component) {
        if constexpr (std::is_final_v<T>) {
            return concreteIndex == ComponentTypeIndex<T>();
        } else {
            if (concreteIndex >= kTableSize) return dynamic_cast<const T*>(component) != nullptr;
            std::uint8_t& answer = known_[concreteIndex];
            if (answer == kUnknown) answer = dynamic_cast<const T*>(component) ? kYes : kNo;
            return answer == kYes;
        }
    }

private:
    static constexpr std::uint32_t kTableSize = 1024;
    static constexpr std::uint8_t kUnknown = 0, kNo = 1, kYes = 2;
    static inline std::uint8_t known_[kTableSize] = {};
};

template <class T, class C>
bool IsComponentOf(std::uint32_t concreteIndex, C* component) {
    return ComponentMatcher<T>::Matches(concreteIndex, component);
}

}  // namespace engine
