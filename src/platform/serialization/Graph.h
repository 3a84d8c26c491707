#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialization/WireTypes.h"

namespace nrbf {

// A decoded stream: its records, with every member and array item in a flat list of slots and
// every reference resolved to the record it names. Names and text are views into the stream,
// which must outlive the graph. Built by GraphDecoder only.
class Graph {
public:
    // Where a name or a text lies in the stream.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    // The declared type of a member or of the items of an array.
    struct DeclaredType {
        BinaryType binaryType = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
        Text className;                                 // SystemClass, Class
        std::int32_t libraryId = 0;                     // Class
    };

    struct Member {
        Text name;
        DeclaredType type;
    };

    // Name and members of a class, shared by every record of the class.
    struct ClassLayout {
        Text name;
        std::int32_t libraryId = 0;  // 0 for a class of the core library
        std::uint32_t firstMember = 0;
        std::uint32_t memberCount = 0;
    };

    enum class RecordKind : std::uint8_t { Library, Class, String, PrimitiveArray, ItemArray };

    struct Record {
        RecordKind kind = RecordKind::Class;
        PrimitiveType primitive = PrimitiveType::None;  // PrimitiveArray: the item type
        std::int32_t id = 0;
        std::uint32_t offset = 0;       // of the record's first byte
        std::uint32_t layout = 0;       // Class: its ClassLayout; ItemArray: its item DeclaredType
        std::uint32_t first = 0;        // Class, ItemArray: first slot; String, Library: text; PrimitiveArray: payload
        std::uint32_t count = 0;        // Class: members; arrays: length; String, Library: text bytes
        std::uint32_t payloadSize = 0;  // PrimitiveArray: bytes of its items
    };

    enum class SlotKind : std::uint8_t { Null, Primitive, Object };

    // One member value or array item. An Object slot names a record, inline or referenced. All
    // zero is a null slot.
    struct Slot {
        SlotKind kind;
        PrimitiveType primitive;
        std::uint32_t record;
        // Primitive: the little-endian value; for Char and Decimal the offset (low 32 bits) and
        // length (high 32 bits) of their text.
        std::uint64_t bits;
    };

    std::uint32_t root() const { return root_; }
    std::size_t recordCount() const { return records_.size(); }
    std::size_t layoutCount() const { return layouts_.size(); }
    const Record& record(std::uint32_t index) const { return records_[index]; }

    std::span<const Slot> Slots(const Record& record) const { return {slots_.data() + record.first, record.count}; }
    const ClassLayout& Layout(const Record& classRecord) const { return layouts_[classRecord.layout]; }
    std::span<const Member> Members(const ClassLayout& layout) const { return {members_.data() + layout.firstMember, layout.memberCount}; }
    const DeclaredType& ItemType(const Record& itemArray) const { return itemTypes_[itemArray.layout]; }

    std::string_view View(Text text) const { return {reinterpret_cast<const char*>(stream_.data()) + text.offset, text.length}; }
    std::string_view StringValue(const Record& string) const { return View({string.first, string.count}); }
    std::span<const std::byte> Payload(const Record& primitiveArray) const {
        return stream_.subspan(primitiveArray.first, primitiveArray.payloadSize);
    }
    // The name of the library with this id, or an empty view.
    std::string_view LibraryName(std::int32_t libraryId) const;

private:
    friend class GraphDecoder;

    std::span<const std::byte> stream_;
    std::uint32_t root_ = 0;
    std::vector<Record> records_;
    std::vector<Slot> slots_;
    std::vector<ClassLayout> layouts_;
    std::vector<Member> members_;
    std::vector<DeclaredType> itemTypes_;
};

}  // namespace nrbf
