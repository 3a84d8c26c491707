/*
 * Carries bool, integer and floating-point members between C++ values and the stream.
 * PrimitiveTraits ties each supported type to one wire type, and having such an entry is what
 * makes a type a PrimitiveValue and selects the MemberCodec here. Writing goes through ToBits and
 * both ways of reading go through FromBits, with a 64-bit pattern between them whose low bytes
 * hold the value.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/serialization/MemberCodec.h"

namespace nrbf {

// The C++ types of primitive members and array items, and the wire type of each.
template <class P>
struct PrimitiveTraits;
template <>
struct PrimitiveTraits<bool> {
    static constexpr PrimitiveType type = PrimitiveType::Boolean;
};
template <>
struct PrimitiveTraits<std::uint8_t> {
    static constexpr PrimitiveType type = PrimitiveType::Byte;
};
template <>
struct PrimitiveTraits<std::int8_t> {
    static constexpr PrimitiveType type = PrimitiveType::SByte;
};
template <>
struct PrimitiveTraits<std::int16_t> {
    static constexpr PrimitiveType type = PrimitiveType::Int16;
};
template <>
struct PrimitiveTraits<std::uint16_t> {
    static constexpr PrimitiveType type = PrimitiveType::UInt16;
};
template <>
struct PrimitiveTraits<std::int32_t> {
    static constexpr PrimitiveType type = PrimitiveType::Int32;
};
template <>
struct PrimitiveTraits<std::uint32_t> {
    static constexpr PrimitiveType type = PrimitiveType::UInt32;
};
template <>
struct PrimitiveTraits<std::int64_t> {
    static constexpr PrimitiveType type = PrimitiveType::Int64;
};
template <>
struct PrimitiveTraits<std::uint64_t> {
    static constexpr PrimitiveType type = PrimitiveType::UInt64;
};
template <>
struct PrimitiveTraits<float> {
    static constexpr PrimitiveType type = PrimitiveType::Single;
};
template <>
struct PrimitiveTraits<double> {
    static constexpr PrimitiveType type = PrimitiveType::Double;
};

// The primary template is only declared, so naming its type member fails for a type without a
// specialisation, and the concept is then false.
template <class P>
concept PrimitiveValue = requires {
    PrimitiveTraits<P>::type;
};

// Signed integers pass through their unsigned type first, which stops sign extension: std::int8_t
// -1 gives 0xFF, not sixty-four set bits.
template <PrimitiveValue P>
constexpr std::uint64_t ToBits(P value) {
    if constexpr (std::is_same_v<P, bool>) return value ? 1 : 0;
    else if constexpr (std::is_same_v<P, float>) return std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<std::uint64_t>(value);
    else return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<P>>(value));
}

// Undoes ToBits from the low bytes alone: 0xFF becomes std::uint8_t 255 and then std::int8_t -1.
// For bool any nonzero low byte counts, so 2 reads as true.
template <PrimitiveValue P>
constexpr P FromBits(std::uint64_t bits) {
    if constexpr (std::is_same_v<P, bool>) return (bits & 0xFF) != 0;
    else if constexpr (std::is_same_v<P, float>) return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<double>(bits);
    else return static_cast<P>(static_cast<std::make_unsigned_t<P>>(bits));
}

template <PrimitiveValue P>
struct MemberCodec<P> {
    static constexpr PrimitiveType kType = PrimitiveTraits<P>::type;
    static TypeRef Declared() { return {BinaryType::Primitive, kType, {}, {}}; }
    // The wire type must be the same, with no widening: a member declared Int16 is not accepted
    // for std::int32_t.
    static bool Accepts(const Graph::DeclaredType& declared) {
        return declared.binaryType == BinaryType::Primitive && declared.primitive == kType;
    }
    static std::string Describe() { return "a primitive " + Name(kType); }
    static void Write(GraphWriter& writer, const P& value) { writer.out().WriteFixed(ToBits(value), sizeof(P)); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, P& value) {
        if (slot.kind != Graph::SlotKind::Primitive || slot.primitive != kType)
            reader.Fail(owner, "something other than " + Describe() + " where " + Describe() + " belongs");
        value = FromBits<P>(slot.bits);
    }
    // No kind byte is read before a primitive, so the declared type has to have been accepted
    // beforehand, as StreamingReader::Bind does; otherwise the wrong number of bytes could be
    // taken.
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, P& value, std::uint32_t) {
        value = FromBits<P>(reader.in().ReadFixed<sizeof(P)>(""));
    }
};

}  // namespace nrbf
