#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable (demangled, namespace-free) name of a C++ type, for messages.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace engine
