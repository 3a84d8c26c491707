#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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

// The part of a class's first record that the class alone decides, encoded once by
// GraphWriter::Seal: its name, member count, member names, binary types and type information,
// with the places where the ids of member libraries go (they depend on the stream).
struct EncodedClass {
    std::vector<std::byte> bytes;
    std::vector<std::pair<std::size_t, std::string_view>> libraryIds;  // offset in bytes, library
};

// A class as its first record in a stream describes it; later records of it refer back.
struct ClassDescription {
    std::string name;
    std::string_view library;  // empty for the core library
    std::vector<MemberDescription> members;
    EncodedClass encoded;
};

}  // namespace nrbf
