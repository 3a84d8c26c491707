#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/WireTypes.h"

namespace nrbf {

// The declared type of a member or of array items, as an encoder writes it.
struct TypeRef {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::string_view library;                       // Class
};

struct MemberDescription {
    std::string name;
    TypeRef type;
};

// A class as its first record in a stream describes it; later records of it refer back.
struct ClassDescription {
    std::string name;
    std::string_view library;  // empty for the core library
    std::vector<MemberDescription> members;
};

}  // namespace nrbf
