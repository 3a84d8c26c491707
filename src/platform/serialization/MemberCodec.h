#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

template <class P>
struct PrimitiveTraits;
template <> struct PrimitiveTraits<bool> { static constexpr PrimitiveType type = PrimitiveType::Boolean; };
template <> struct PrimitiveTraits<std::uint8_t> { static constexpr PrimitiveType type = PrimitiveType::Byte; };
template <> struct PrimitiveTraits<std::int8_t> { static constexpr PrimitiveType type = PrimitiveType::SByte; };
template <> struct PrimitiveTraits<std::int16_t> { static constexpr PrimitiveType type = PrimitiveType::Int16; };
template <> struct PrimitiveTraits<std::uint16_t> { static constexpr PrimitiveType type = PrimitiveType::UInt16; };
template <> struct PrimitiveTraits<std::int32_t> { static constexpr PrimitiveType type = PrimitiveType::Int32; };
template <> struct PrimitiveTraits<std::uint32_t> { static constexpr PrimitiveType type = PrimitiveType::UInt32; };
template <> struct PrimitiveTraits<std::int64_t> { static constexpr PrimitiveType type = PrimitiveType::Int64; };
template <> struct PrimitiveTraits<std::uint64_t> { static constexpr PrimitiveType type = PrimitiveType::UInt64; };
template <> struct PrimitiveTraits<float> { static constexpr PrimitiveType type = PrimitiveType::Single; };
template <> struct PrimitiveTraits<double> { static constexpr PrimitiveType type = PrimitiveType::Double; };

template <class P>
concept PrimitiveValue = requires { PrimitiveTraits<P>::type; };

template <PrimitiveValue P>
constexpr std::uint64_t ToBits(P value) {
    if constexpr (std::is_same_v<P, bool>) return value ? 1 : 0;
    else if constexpr (std::is_same_v<P, float>) return std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<std::uint64_t>(value);
    else return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<P>>(value));
}

template <PrimitiveValue P>
constexpr P FromBits(std::uint64_t bits) {
    if constexpr (std::is_same_v<P, bool>) return (bits & 0xFF) != 0;
    else if constexpr (std::is_same_v<P, float>) return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<double>(bits);
    else return static_cast<P>(static_cast<std::make_unsigned_t<P>>(bits));
}

// What a record is, for messages: "a string", "a class record".
std::string DescribeRecord(const Graph& graph, std::uint32_t record);

inline bool DeclaredAsClass(const Graph::DeclaredType& declared) {
    return declared.binaryType == BinaryType::Class || declared.binaryType == BinaryType::SystemClass ||
           declared.binaryType == BinaryType::Object;
}

template <PrimitiveValue P>
struct MemberCodec<P> {
    static constexpr PrimitiveType kType = PrimitiveTraits<P>::type;
    static TypeRef Declared() { return {BinaryType::Primitive, kType, {}, {}}; }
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
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, P& value, std::uint32_t) {
        value = FromBits<P>(reader.in().ReadFixed<sizeof(P)>(""));
    }
};

// Text, null or not.
struct TextCodec {
    static TypeRef Declared() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static bool Accepts(const Graph::DeclaredType& declared) { return declared.binaryType == BinaryType::String; }
    static std::string Describe() { return "a string"; }
    static void ReadText(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& text);
    // The text of a string member or item, or nothing for a null one.
    static std::optional<std::string_view> StreamText(StreamingReader& reader, std::uint8_t kind) {
        std::string_view text;
        if (kind == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) text = reader.ReadInlineString();
        else if (kind == static_cast<std::uint8_t>(RecordType::MemberReference)) text = reader.StringById(reader.in().ReadInt32(""));
        else if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return std::nullopt;
        else StreamingReader::GiveUp();
        reader.ChargeText(text.size());
        return text;
    }
};

template <>
struct MemberCodec<std::string> : TextCodec {
    static void Write(GraphWriter& writer, const std::string& value) { writer.WriteString(value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& value) {
        if (slot.kind == Graph::SlotKind::Null) reader.Fail(owner, "null where a string belongs");
        ReadText(reader, slot, owner, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, std::string& value, std::uint32_t) {
        const auto text = StreamText(reader, reader.in().ReadByte(""));
        if (!text) StreamingReader::GiveUp();
        value = std::string(*text);
    }
};

template <>
struct MemberCodec<std::optional<std::string>> : TextCodec {
    static void Write(GraphWriter& writer, const std::optional<std::string>& value) {
        if (value) writer.WriteString(*value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<std::string>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        ReadText(reader, slot, owner, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, std::optional<std::string>& value, std::uint32_t) {
        const auto text = StreamText(reader, reader.in().ReadByte(""));
        if (text) value.emplace(*text);
        else value.reset();
    }
};

// An enumeration value: written inline as a value object with the one member value__, read in
// that form or as a plain integer member.
template <SavedEnum E>
struct MemberCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static_assert(PrimitiveValue<Underlying>);
    static constexpr PrimitiveType kType = PrimitiveTraits<Underlying>::type;

    static const ClassDescription& Description() {
        static const ClassDescription description{std::string(TypeIdentity<E>::name), TypeIdentity<E>::library,
                                                  {{"value__", MemberCodec<Underlying>::Declared()}}};
        return description;
    }
    static TypeRef Declared() {
        const std::string_view library = TypeIdentity<E>::library;
        return {library.empty() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
                std::string(TypeIdentity<E>::name), library};
    }
    static bool Accepts(const Graph::DeclaredType& declared) {
        return DeclaredAsClass(declared) || MemberCodec<Underlying>::Accepts(declared);
    }
    static std::string Describe() { return "a value of " + std::string(TypeIdentity<E>::name); }
    static void Write(GraphWriter& writer, const E& value) {
        writer.WriteClassHeader(Description(), writer.NextInlineId());
        MemberCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, E& value) {
        Underlying raw{};
        if (slot.kind == Graph::SlotKind::Object) raw = ReadValueObject(reader, slot.record);
        else if (slot.kind == Graph::SlotKind::Null) reader.Fail(owner, "null where " + Describe() + " belongs");
        else MemberCodec<Underlying>::Read(reader, slot, owner, raw);
        value = static_cast<E>(raw);
        if (!TypeIdentity<E>::IsDefined(value))
            reader.Fail(owner, std::to_string(raw) + " is not " + Describe());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, E& value, std::uint32_t depth) {
        Underlying raw{};
        if (declared.binaryType == BinaryType::Primitive) {
            MemberCodec<Underlying>::Stream(reader, declared, raw, depth);
        } else {
            const std::uint8_t kind = reader.ReadSlotKind(declared.binaryType);
            if (kind == static_cast<std::uint8_t>(RecordType::MemberReference) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNull) || !SlotAccepts(declared.binaryType, kind))
                StreamingReader::GiveUp();
            const std::uint32_t layout = reader.ReadClass(kind, reader.in().ReadInt32(""), true);
            StreamingReader::RequireDepth(depth + 1);
            if (reader.MemberCount(layout) != 1) StreamingReader::GiveUp();
            const Graph::DeclaredType type = reader.MemberType(layout, 0);
            if (reader.MemberName(layout, 0) != "value__" || !MemberCodec<Underlying>::Accepts(type))
                StreamingReader::GiveUp();
            MemberCodec<Underlying>::Stream(reader, type, raw, depth + 1);
        }
        value = static_cast<E>(raw);
        if (!TypeIdentity<E>::IsDefined(value)) StreamingReader::GiveUp();
    }

private:
    static Underlying ReadValueObject(GraphReader& reader, std::uint32_t record) {
        const Graph& graph = reader.graph();
        const Graph::Record& object = graph.record(record);
        if (object.kind != Graph::RecordKind::Class)
            reader.Fail(record, DescribeRecord(graph, record) + " where " + Describe() + " belongs");
        const auto members = graph.Members(graph.Layout(object));
        if (members.size() != 1 || graph.View(members[0].name) != "value__" ||
            !MemberCodec<Underlying>::Accepts(members[0].type))
            reader.Fail(record, "class '" + std::string(graph.View(graph.Layout(object).name)) +
                                    "' is not an enumeration value of " + Name(kType));
        reader.Enter(record);
        Underlying raw{};
        MemberCodec<Underlying>::Read(reader, graph.Slots(object)[0], record, raw);
        reader.Leave(record);
        return raw;
    }
};

// An object of a saved class, by reference.
template <SavedClass R>
struct ObjectCodec {
    static TypeRef Declared() {
        const std::string_view library = TypeIdentity<R>::library;
        return {library.empty() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
                std::string(TypeIdentity<R>::name), library};
    }
    static bool Accepts(const Graph::DeclaredType& declared) { return DeclaredAsClass(declared); }
    static std::string Describe() { return "a " + std::string(TypeIdentity<R>::name) + " object"; }
    static void WriteObject(GraphWriter& writer, const R& value) {
        writer.WriteReference(&value, &ClassCodec<R>::WriteRecord);
    }
    static void ReadObject(GraphReader& reader, std::uint32_t record, R& value) {
        ClassCodec<R>::Read(reader, record, value);
    }
    // A reference to the object, or null; false for null.
    static bool StreamObject(StreamingReader& reader, std::uint8_t kind, const auto& target, std::uint32_t depth) {
        if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        if (kind != static_cast<std::uint8_t>(RecordType::MemberReference)) StreamingReader::GiveUp();
        reader.Await(reader.in().ReadInt32(""), target(), &ClassCodec<R>::StreamRecord, depth + 1);
        return true;
    }
};

template <SavedClass R>
struct MemberCodec<R> : ObjectCodec<R> {
    static void Write(GraphWriter& writer, const R& value) { ObjectCodec<R>::WriteObject(writer, value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, R& value) {
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "null where " + ObjectCodec<R>::Describe() + " belongs");
        ObjectCodec<R>::ReadObject(reader, slot.record, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, R& value, std::uint32_t depth) {
        if (!ObjectCodec<R>::StreamObject(reader, reader.ReadSlotKind(declared.binaryType), [&] { return &value; }, depth))
            StreamingReader::GiveUp();
    }
};

template <SavedClass R>
struct MemberCodec<std::optional<R>> : ObjectCodec<R> {
    static void Write(GraphWriter& writer, const std::optional<R>& value) {
        if (value) ObjectCodec<R>::WriteObject(writer, *value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<R>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where " + ObjectCodec<R>::Describe() + " belongs");
        ObjectCodec<R>::ReadObject(reader, slot.record, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, std::optional<R>& value, std::uint32_t depth) {
        if (!ObjectCodec<R>::StreamObject(reader, reader.ReadSlotKind(declared.binaryType), [&] { return &value.emplace(); }, depth))
            value.reset();
    }
};

// The items of a std::vector: how the array record is written and read.
template <class V>
struct ArrayCodec;

template <PrimitiveValue P>
struct ArrayCodec<P> {
    static constexpr PrimitiveType kType = PrimitiveTraits<P>::type;
    static TypeRef Declared() { return {BinaryType::PrimitiveArray, kType, {}, {}}; }
    static bool Accepts(const Graph::DeclaredType& declared) {
        return (declared.binaryType == BinaryType::PrimitiveArray && declared.primitive == kType) ||
               declared.binaryType == BinaryType::Object;
    }
    static std::string Describe() { return "an array of " + Name(kType); }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<P>*>(object);
        writer.WritePrimitiveArrayHeader(id, items.size(), kType);
        std::byte* out = writer.out().Append(items.size() * sizeof(P));
        for (const P item : items) {
            const std::uint64_t bits = ToBits(item);
            for (std::size_t b = 0; b < sizeof(P); ++b) *out++ = static_cast<std::byte>(bits >> (8 * b));
        }
    }
    static void ReadItems(GraphReader& reader, std::uint32_t record, std::vector<P>& items) {
        const Graph& graph = reader.graph();
        const Graph::Record& array = graph.record(record);
        if (array.kind == Graph::RecordKind::PrimitiveArray && array.primitive == kType) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(graph.Payload(array).data());
            if constexpr (std::is_same_v<P, bool>) {
                items = std::vector<bool>(bytes, bytes + array.count);  // any byte but 0 reads as true
            } else {
                items.resize(array.count);
                for (std::uint32_t i = 0; i < array.count; ++i) {
                    std::uint64_t bits = 0;
                    for (std::size_t b = 0; b < sizeof(P); ++b) bits |= std::uint64_t{bytes[i * sizeof(P) + b]} << (8 * b);
                    items[i] = FromBits<P>(bits);
                }
            }
            return;
        }
        if (array.kind == Graph::RecordKind::ItemArray && graph.ItemType(array).binaryType == BinaryType::Primitive &&
            graph.ItemType(array).primitive == kType) {
            items.resize(array.count);
            const auto slots = graph.Slots(array);
            for (std::uint32_t i = 0; i < array.count; ++i) items[i] = FromBits<P>(slots[i].bits);
            return;
        }
        reader.Fail(record, DescribeRecord(graph, record) + " where " + Describe() + " belongs");
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamingReader::RequireDepth(depth);
        if (kind != static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive)) StreamingReader::GiveUp();
        reader.IdentifyArray(id, false);
        ByteReader& in = reader.in();
        const std::int32_t length = in.ReadInt32("");
        if (length < 0 || in.ReadByte("") != static_cast<std::uint8_t>(kType) ||
            static_cast<std::uint64_t>(length) * sizeof(P) > in.remaining())
            StreamingReader::GiveUp();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(in.ReadBytes(static_cast<std::size_t>(length) * sizeof(P), "").data());
        auto& items = *static_cast<std::vector<P>*>(target);
        if constexpr (std::is_same_v<P, bool>) {
            items = std::vector<bool>(bytes, bytes + length);  // any byte but 0 reads as true
        } else {
            items.resize(static_cast<std::size_t>(length));
            for (std::size_t i = 0; i < items.size(); ++i) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, bytes + i * sizeof(P), sizeof(P));
                items[i] = FromBits<P>(bits);
            }
        }
    }
};

// Items that are references or nulls: strings and objects of saved classes.
template <class Item>
struct ReferenceItems {
    static void WriteItems(GraphWriter& writer, const std::vector<Item>& items) {
        std::size_t nulls = 0;
        for (const Item& item : items) {
            if (ArrayCodec<Item>::IsNull(item)) {
                ++nulls;
                continue;
            }
            if (nulls) writer.WriteNulls(nulls);
            nulls = 0;
            ArrayCodec<Item>::WriteItem(writer, item);
        }
        if (nulls) writer.WriteNulls(nulls);
    }
    static void ReadItems(GraphReader& reader, std::uint32_t record, std::vector<Item>& items) {
        const Graph& graph = reader.graph();
        const Graph::Record& array = graph.record(record);
        if (array.kind != Graph::RecordKind::ItemArray || !ArrayCodec<Item>::AcceptsItems(graph.ItemType(array)))
            reader.Fail(record, DescribeRecord(graph, record) + " where " + ArrayCodec<Item>::Describe() + " belongs");
        const auto slots = graph.Slots(array);
        items.clear();
        items.resize(array.count);
        for (std::uint32_t i = 0; i < array.count; ++i) {
            try {
                ArrayCodec<Item>::ReadItem(reader, slots[i], record, items[i]);
            } catch (GraphReader::Failure& failure) {
                GraphReader::AddItem(failure, i);
                throw;
            }
        }
    }
    // The items of an array record, once its length has been read.
    static void StreamItems(StreamingReader& reader, BinaryType itemType, std::int32_t length, std::vector<Item>& items,
                            std::uint32_t depth) {
        if (length < 0) StreamingReader::GiveUp();
        reader.ChargeSlots(length);
        items.clear();
        items.resize(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i < items.size();) {
            const std::uint8_t kind = reader.ReadSlotKind(itemType);
            if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                if (!ArrayCodec<Item>::kNullable) StreamingReader::GiveUp();
                i += reader.ReadNullRun(kind, static_cast<std::uint32_t>(items.size() - i));
                continue;
            }
            ArrayCodec<Item>::StreamItem(reader, kind, items[i], depth);
            ++i;
        }
    }
};

struct TextItems {
    static TypeRef Declared() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static bool Accepts(const Graph::DeclaredType& declared) {
        return declared.binaryType == BinaryType::StringArray || declared.binaryType == BinaryType::Object;
    }
    static bool AcceptsItems(const Graph::DeclaredType& item) {
        return item.binaryType == BinaryType::String || item.binaryType == BinaryType::Object;
    }
    static std::string Describe() { return "an array of strings"; }
    template <class Item>
    static void StreamStrings(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamingReader::RequireDepth(depth);
        if (kind != static_cast<std::uint8_t>(RecordType::ArraySingleString)) StreamingReader::GiveUp();
        reader.IdentifyArray(id, false);
        ReferenceItems<Item>::StreamItems(reader, BinaryType::String, reader.in().ReadInt32(""),
                                          *static_cast<std::vector<Item>*>(target), depth);
    }
};

template <>
struct ArrayCodec<std::string> : TextItems, ReferenceItems<std::string> {
    static constexpr bool kNullable = false;
    static bool IsNull(const std::string&) { return false; }
    static void WriteItem(GraphWriter& writer, const std::string& item) { writer.WriteString(item); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& item) {
        MemberCodec<std::string>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, std::string& item, std::uint32_t) {
        item = std::string(*TextCodec::StreamText(reader, kind));  // nulls are taken before
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<std::string>*>(object);
        writer.WriteStringArrayHeader(id, items.size());
        WriteItems(writer, items);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamStrings<std::string>(reader, kind, id, target, depth);
    }
};

template <>
struct ArrayCodec<std::optional<std::string>> : TextItems, ReferenceItems<std::optional<std::string>> {
    static constexpr bool kNullable = true;
    static bool IsNull(const std::optional<std::string>& item) { return !item; }
    static void WriteItem(GraphWriter& writer, const std::optional<std::string>& item) { writer.WriteString(*item); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<std::string>& item) {
        MemberCodec<std::optional<std::string>>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, std::optional<std::string>& item, std::uint32_t) {
        item.emplace(*TextCodec::StreamText(reader, kind));
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<std::optional<std::string>>*>(object);
        writer.WriteStringArrayHeader(id, items.size());
        WriteItems(writer, items);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamStrings<std::optional<std::string>>(reader, kind, id, target, depth);
    }
};

// Arrays of a saved class: declared as the class "Name[]", written as a single-dimension
// BinaryArray of references.
template <SavedClass R>
struct ObjectItems {
    static TypeRef Declared() {
        TypeRef type = ObjectCodec<R>::Declared();
        type.className += "[]";
        return type;
    }
    static bool Accepts(const Graph::DeclaredType& declared) {
        return DeclaredAsClass(declared) || declared.binaryType == BinaryType::ObjectArray;
    }
    static bool AcceptsItems(const Graph::DeclaredType& item) { return DeclaredAsClass(item); }
    static std::string Describe() { return "an array of " + std::string(TypeIdentity<R>::name); }
    template <class Item>
    static void WriteArray(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<Item>*>(object);
        static const TypeRef itemType = ObjectCodec<R>::Declared();
        writer.WriteClassArrayHeader(id, items.size(), itemType);
        ReferenceItems<Item>::WriteItems(writer, items);
    }
    template <class Item>
    static void StreamArray(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamingReader::RequireDepth(depth);
        if (kind != static_cast<std::uint8_t>(RecordType::BinaryArray)) StreamingReader::GiveUp();
        reader.IdentifyArray(id, false);
        ByteReader& in = reader.in();
        if (in.ReadByte("") != kSingleArray || in.ReadInt32("") != 1) StreamingReader::GiveUp();
        const std::int32_t length = in.ReadInt32("");
        const Graph::DeclaredType itemType = reader.ReadItemType();
        if (!AcceptsItems(itemType)) StreamingReader::GiveUp();
        ReferenceItems<Item>::StreamItems(reader, itemType.binaryType, length, *static_cast<std::vector<Item>*>(target), depth);
    }
};

template <SavedClass R>
struct ArrayCodec<R> : ObjectItems<R>, ReferenceItems<R> {
    static constexpr bool kNullable = false;
    static bool IsNull(const R&) { return false; }
    static void WriteItem(GraphWriter& writer, const R& item) { ObjectCodec<R>::WriteObject(writer, item); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, R& item) {
        MemberCodec<R>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, R& item, std::uint32_t depth) {
        ObjectCodec<R>::StreamObject(reader, kind, [&] { return &item; }, depth);
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        ObjectItems<R>::template WriteArray<R>(writer, object, id);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        ObjectItems<R>::template StreamArray<R>(reader, kind, id, target, depth);
    }
};

template <SavedClass R>
struct ArrayCodec<std::optional<R>> : ObjectItems<R>, ReferenceItems<std::optional<R>> {
    static constexpr bool kNullable = true;
    static bool IsNull(const std::optional<R>& item) { return !item; }
    static void WriteItem(GraphWriter& writer, const std::optional<R>& item) { ObjectCodec<R>::WriteObject(writer, *item); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<R>& item) {
        MemberCodec<std::optional<R>>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, std::optional<R>& item, std::uint32_t depth) {
        ObjectCodec<R>::StreamObject(reader, kind, [&] { return &item.emplace(); }, depth);
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        ObjectItems<R>::template WriteArray<std::optional<R>>(writer, object, id);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        ObjectItems<R>::template StreamArray<std::optional<R>>(reader, kind, id, target, depth);
    }
};

// An array member, by reference to its own record.
template <class Item>
struct ArrayMember {
    static TypeRef Declared() { return ArrayCodec<Item>::Declared(); }
    static bool Accepts(const Graph::DeclaredType& declared) { return ArrayCodec<Item>::Accepts(declared); }
    static std::string Describe() { return ArrayCodec<Item>::Describe(); }
    static void WriteArray(GraphWriter& writer, const std::vector<Item>& items) {
        writer.WriteReference(&items, &ArrayCodec<Item>::WriteRecord);
    }
    static void ReadArray(GraphReader& reader, std::uint32_t record, std::vector<Item>& items) {
        reader.Enter(record);
        ArrayCodec<Item>::ReadItems(reader, record, items);
        reader.Leave(record);
    }
    // A reference to the array, or null; false for null.
    static bool StreamArray(StreamingReader& reader, const Graph::DeclaredType& declared, const auto& target, std::uint32_t depth) {
        const std::uint8_t kind = reader.ReadSlotKind(declared.binaryType);
        if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        if (kind != static_cast<std::uint8_t>(RecordType::MemberReference)) StreamingReader::GiveUp();
        reader.Await(reader.in().ReadInt32(""), target(), &ArrayCodec<Item>::StreamRecord, depth + 1);
        return true;
    }
};

template <class Item>
struct MemberCodec<std::vector<Item>> : ArrayMember<Item> {
    static void Write(GraphWriter& writer, const std::vector<Item>& value) { ArrayMember<Item>::WriteArray(writer, value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::vector<Item>& value) {
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "null where " + ArrayMember<Item>::Describe() + " belongs");
        ArrayMember<Item>::ReadArray(reader, slot.record, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, std::vector<Item>& value, std::uint32_t depth) {
        if (!ArrayMember<Item>::StreamArray(reader, declared, [&] { return &value; }, depth)) StreamingReader::GiveUp();
    }
};

template <class Item>
struct MemberCodec<std::optional<std::vector<Item>>> : ArrayMember<Item> {
    static void Write(GraphWriter& writer, const std::optional<std::vector<Item>>& value) {
        if (value) ArrayMember<Item>::WriteArray(writer, *value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<std::vector<Item>>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where " + ArrayMember<Item>::Describe() + " belongs");
        ArrayMember<Item>::ReadArray(reader, slot.record, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, std::optional<std::vector<Item>>& value,
                       std::uint32_t depth) {
        if (!ArrayMember<Item>::StreamArray(reader, declared, [&] { return &value.emplace(); }, depth)) value.reset();
    }
};

}  // namespace nrbf
