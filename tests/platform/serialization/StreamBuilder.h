#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/serialization/WireTypes.h"

namespace nrbf::testing {

// Writes streams byte by byte for tests, valid or not:
//   StreamBuilder().Header().Library(2, "Lib").Record(RecordType::BinaryObjectString).Int32(3).Text("hi").End()
// Raw Byte() values are for what the format does not name (an unknown kind, a remoting record).
class StreamBuilder {
public:
    StreamBuilder& Byte(std::uint8_t value) {
        bytes_.push_back(static_cast<std::byte>(value));
        return *this;
    }
    StreamBuilder& Bytes(std::initializer_list<std::uint8_t> values) {
        for (std::uint8_t value : values) Byte(value);
        return *this;
    }
    // `count` copies of one byte, in one go: large streams are built at test registration.
    StreamBuilder& Repeated(std::size_t count, std::uint8_t value) {
        bytes_.insert(bytes_.end(), count, static_cast<std::byte>(value));
        return *this;
    }
    StreamBuilder& Record(RecordType kind) { return Byte(static_cast<std::uint8_t>(kind)); }
    StreamBuilder& Type(BinaryType type) { return Byte(static_cast<std::uint8_t>(type)); }
    StreamBuilder& Type(PrimitiveType type) { return Byte(static_cast<std::uint8_t>(type)); }
    // The binary types of a class record's members, one after the other.
    StreamBuilder& Types(std::initializer_list<BinaryType> types) {
        for (BinaryType type : types) Type(type);
        return *this;
    }
    StreamBuilder& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string, whatever its bytes.
    StreamBuilder& Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        for (char c : text) Byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    StreamBuilder& Header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
        return Record(RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
    }
    StreamBuilder& Library(std::int32_t id, std::string_view name) { return Record(RecordType::BinaryLibrary).Int32(id).Text(name); }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return Record(RecordType::BinaryObjectString).Int32(id).Text(text); }
    // A single-dimension BinaryArray up to its item type.
    StreamBuilder& SingleBinaryArray(std::int32_t id, std::int32_t length) {
        return Record(RecordType::BinaryArray).Int32(id).Byte(kSingleArray).Int32(1).Int32(length);
    }
    StreamBuilder& Reference(std::int32_t id) { return Record(RecordType::MemberReference).Int32(id); }
    StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }

    // The offset the next byte will have.
    std::size_t offset() const { return bytes_.size(); }
    const std::vector<std::byte>& bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

}  // namespace nrbf::testing
