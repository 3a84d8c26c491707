#pragma once

#include <cstdint>
#include <string>

#include "platform/serialization/Graph.h"
#include "platform/serialization/GraphReader.h"
#include "platform/serialization/GraphWriter.h"
#include "platform/serialization/StreamingReader.h"
#include "platform/serialization/TypeDescription.h"
#include "platform/serialization/TypeIdentity.h"

namespace nrbf {

// How a C++ member type is declared in a class record, written, and read back. Each
// specialisation gives:
//   Declared()          the declared type a writer puts in the class record
//   Accepts(declared)   whether a member declared so in a stream can be read into this type
//   Describe()          what the type is, for messages
//   Write(writer, v)    the member value
//   Read(reader, slot, owner, v)   the value from a slot of the class record `owner`
//   Stream(reader, declared, v, depth)   the value read in one pass, at the reader's position,
//                       in the member of an object at `depth`; gives up where Read would refuse
// Supported: bool, the integer types, float, double, std::string, saved enumerations, saved
// classes, std::vector of primitives, strings or saved classes, and std::optional of the
// strings, classes and vectors to allow null.
template <class V>
struct MemberCodec;

// Reads and writes the records of a saved class; defined in ClassCodec.h.
template <SavedClass T>
struct ClassCodec;

// What a record is, for messages: "a string", "a class record".
std::string DescribeRecord(const Graph& graph, std::uint32_t record);

inline bool DeclaredAsClass(const Graph::DeclaredType& declared) {
    return declared.binaryType == BinaryType::Class || declared.binaryType == BinaryType::SystemClass ||
           declared.binaryType == BinaryType::Object;
}

}  // namespace nrbf
