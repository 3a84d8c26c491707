#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nrbf {

// The first byte of every record but the untyped member values.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The declared type of a class member or of the items of an array.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The BinaryArray shape that single-dimension arrays use.
inline constexpr std::uint8_t kSingleArray = 0;

// True for the primitive types a member or an array may declare (1 to 16, without 4).
constexpr bool IsMemberPrimitive(std::uint8_t value) { return value >= 1 && value <= 16 && value != 4; }

// Bytes of one value on the wire; 0 for Char and Decimal, whose length varies.
constexpr std::size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Record kinds that a member or an item of the declared type may hold (nulls and references
// aside), after the slot table of the format.
constexpr bool SlotAccepts(BinaryType declared, std::uint8_t recordKind) {
    const auto kind = static_cast<RecordType>(recordKind);
    switch (declared) {
        case BinaryType::String:
            return kind == RecordType::BinaryObjectString;
        case BinaryType::Class:
            return kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::ClassWithId;
        case BinaryType::SystemClass:
            return kind == RecordType::SystemClassWithMembersAndTypes || kind == RecordType::ClassWithId ||
                   kind == RecordType::BinaryObjectString || kind == RecordType::MemberPrimitiveTyped;
        case BinaryType::PrimitiveArray:
            return kind == RecordType::ArraySinglePrimitive;
        case BinaryType::StringArray:
            return kind == RecordType::ArraySingleString;
        case BinaryType::ObjectArray:
            return kind == RecordType::ArraySingleObject;
        case BinaryType::Object:
            switch (kind) {
                case RecordType::MemberPrimitiveTyped:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleString:
                case RecordType::BinaryArray:
                case RecordType::ClassWithId:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                    return true;
                default:
                    return false;
            }
        case BinaryType::Primitive:
            return false;
    }
    return false;
}

// Library records may come first in a member or item of these declared types.
constexpr bool MayFollowLibrary(BinaryType declared) {
    return declared == BinaryType::Class || declared == BinaryType::SystemClass || declared == BinaryType::Object;
}

// Names for error messages ("ClassWithId", "PrimitiveArray", "Int32"); unknown values print as
// their number.
std::string Name(RecordType type);
std::string Name(BinaryType type);
std::string Name(PrimitiveType type);

}  // namespace nrbf
