/*
 * Writes and reads lists as array records, by three routes: a writer, a reader over a parsed
 * graph, and a streaming reader that fills the target straight from the bytes. A member holds only
 * a reference, so ArrayMember deals with that and hands the record to the ArrayCodec chosen by
 * item type: primitives go as one block of bytes, strings and saved classes item by item through
 * ReferenceItems. The graph reader describes a mismatch through Fail, while the streaming one
 * calls GiveUp without a description. The code after either call relies on it not returning.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serialization/MemberCodec.h"
#include "platform/serialization/ObjectCodec.h"
#include "platform/serialization/PrimitiveCodec.h"
#include "platform/serialization/TextCodec.h"

namespace nrbf {

// The items of a list (a std::vector, or a list type of the caller's that has its interface):
// how the array record is written and read.
template <class V, class Items = std::vector<V>>
struct ArrayCodec;

// Lists of primitives. Besides std::vector, a list of bool may be any type constructible from an
// iterator range of values convertible to bool, with size() and iteration.
template <PrimitiveValue P, class Items>
struct ArrayCodec<P, Items> {
    static constexpr PrimitiveType kType = PrimitiveTraits<P>::type;
    static TypeRef Declared() { return {BinaryType::PrimitiveArray, kType, {}, {}}; }
    // A member declared as a plain object is let through as well; its declaration says nothing of
    // the items, so the record's own type is checked when it is read.
    static bool Accepts(const Graph::DeclaredType& declared) {
        return (declared.binaryType == BinaryType::PrimitiveArray && declared.primitive == kType) ||
               declared.binaryType == BinaryType::Object;
    }
    static std::string Describe() { return "an array of " + Name(kType); }
    // Reached through the function pointer that ArrayMember::WriteArray passes on, so `object`
    // must be the address of an Items and nothing else.
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const Items*>(object);
        writer.WritePrimitiveArrayHeader(id, items.size(), kType);
        // Asks for exactly the bytes that the loops below fill, sizeof(P) for each item.
        std::byte* out = writer.out().Append(items.size() * sizeof(P));
        for (const P item : items) {
            const std::uint64_t bits = ToBits(item);
            // Least significant byte first, whatever the machine's own order: a 32-bit 258 goes
            // out as 2, 1, 0, 0.
            for (std::size_t b = 0; b < sizeof(P); ++b) *out++ = static_cast<std::byte>(bits >> (8 * b));
        }
    }
    // The items of an ArraySinglePrimitive record from its payload, `count` values of sizeof(P) bytes.
    static void ReadPayload(const std::byte* payload, std::size_t count, Items& items) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload);
        // A list of bool may be a type without resize or assignable items, so it is built whole
        // from the byte range.
        if constexpr (std::is_same_v<P, bool>) {
            items = Items(bytes, bytes + count);  // any byte but 0 reads as true
        } else {
            items.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                // Starts at 0 because a type narrower than 64 bits fills only the low bytes.
                std::uint64_t bits = 0;
                if constexpr (std::endian::native == std::endian::little) {
                    // On a little-endian machine a plain copy gives the same bits as the shifting
                    // loop below: 2, 1, 0, 0 become 258 either way.
                    std::memcpy(&bits, bytes + i * sizeof(P), sizeof(P));
                } else {
                    for (std::size_t b = 0; b < sizeof(P); ++b) bits |= std::uint64_t{bytes[i * sizeof(P) + b]} << (8 * b);
                }
                items[i] = FromBits<P>(bits);
            }
        }
    }
    static void ReadItems(GraphReader& reader, std::uint32_t record, Items& items) {
        const Graph& graph = reader.graph();
        const Graph::Record& array = graph.record(record);
        // Primitives can arrive in two forms: packed in a payload, or as an array whose slots each
        // hold one value's bits. The item type must match exactly in both; an Int32 array is not
        // widened into a list of Int64.
        if (array.kind == Graph::RecordKind::PrimitiveArray && array.primitive == kType) {
            ReadPayload(graph.Payload(array).data(), array.count, items);
            return;
        }
        if (array.kind == Graph::RecordKind::ItemArray && graph.ItemType(array).binaryType == BinaryType::Primitive &&
            graph.ItemType(array).primitive == kType) {
            const auto slots = graph.Slots(array);
            // Collected in a vector first, because a caller's list type may offer only
            // construction from a range; a std::vector simply takes the values over.
            std::vector<P> values(array.count);
            for (std::uint32_t i = 0; i < array.count; ++i) values[i] = FromBits<P>(slots[i].bits);
            if constexpr (std::is_same_v<Items, std::vector<P>>) items = std::move(values);
            else items = Items(values.begin(), values.end());
            return;
        }
        reader.Fail(record, DescribeRecord(graph, record) + " where " + Describe() + " belongs");
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamingReader::RequireDepth(depth);
        // The record kind and the id have been consumed by the caller; the rest is read here in
        // the record's order: length, item type, payload.
        if (kind != static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive)) StreamingReader::GiveUp();
        reader.IdentifyArray(id, false);
        ByteReader& in = reader.in();
        const std::int32_t length = in.ReadInt32("");
        // The order of the tests matters. A negative length has to be ruled out before the cast to
        // unsigned, and the item type byte has to be read before remaining() is compared with the
        // payload size. The product is taken in 64 bits, where even 2147483647 items of 8 bytes
        // fit. As all this precedes ReadPayload, a length larger than the data allocates nothing.
        if (length < 0 || in.ReadByte("") != static_cast<std::uint8_t>(kType) ||
            static_cast<std::uint64_t>(length) * sizeof(P) > in.remaining())
            StreamingReader::GiveUp();
        const auto count = static_cast<std::size_t>(length);
        ReadPayload(in.ReadBytes(count * sizeof(P), "").data(), count, *static_cast<Items*>(target));
    }
};

// An item of a list of strings or objects: the value itself, or a std::optional of it that may be
// null.
template <class Item>
struct ItemForm {
    using Value = Item;
    // Tells StreamItems whether a null in the input can be stored or has to end the streaming
    // read.
    static constexpr bool kNullable = false;
    static bool IsNull(const Item&) { return false; }
    static const Value& Held(const Item& item) { return item; }
    // The value to read the item into.
    static Value& Fill(Item& item) { return item; }
};
template <class V>
struct ItemForm<std::optional<V>> {
    using Value = V;
    static constexpr bool kNullable = true;
    static bool IsNull(const std::optional<V>& item) { return !item; }
    // Requires that IsNull was false, since an empty optional must not be dereferenced; WriteItems
    // checks this before it calls WriteItem.
    static const Value& Held(const std::optional<V>& item) { return *item; }
    // Makes a new value in the optional, so the item stops being null before its content is read.
    static Value& Fill(std::optional<V>& item) { return item.emplace(); }
};

// Items that are references or nulls: strings and objects of saved classes.
template <class Item>
struct ReferenceItems {
    // Joins neighbouring nulls into one run. The list a, null, null, b is written as a, a run of
    // 2, then b. The run has to go out before the next item, because a reader places items by
    // their order alone.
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
        // Nulls at the end have no later item to send them out.
        if (nulls) writer.WriteNulls(nulls);
    }
    static void ReadItems(GraphReader& reader, std::uint32_t record, std::vector<Item>& items) {
        const Graph& graph = reader.graph();
        const Graph::Record& array = graph.record(record);
        // The declared item type is tested before any slot, so even an empty array of the wrong
        // type fails.
        if (array.kind != Graph::RecordKind::ItemArray || !ArrayCodec<Item>::AcceptsItems(graph.ItemType(array)))
            reader.Fail(record, DescribeRecord(graph, record) + " where " + ArrayCodec<Item>::Describe() + " belongs");
        const auto slots = graph.Slots(array);
        // Clearing first makes each item start from its default; resize alone would keep what the
        // list held before.
        items.clear();
        items.resize(array.count);
        for (std::uint32_t i = 0; i < array.count; ++i) {
            // The index is added as the failure passes through, so one that comes out of nested
            // lists collects an index at each level. It is caught by reference and thrown on as
            // the same object, which keeps what was added.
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
        // The length comes from the input, so a negative one is refused before the cast, and the
        // slots are charged before memory is taken for them.
        if (length < 0) StreamingReader::GiveUp();
        reader.ChargeSlots(length);
        items.clear();
        // Sized once, before any item is read: lists inside an item may be waiting for their
        // records by address, and a later resize could move them.
        items.resize(static_cast<std::size_t>(length));
        // The header has no step because a record can cover several items: a null run moves i by
        // its length, anything else by one.
        for (std::size_t i = 0; i < items.size();) {
            const std::uint8_t kind = reader.ReadSlotKind(itemType);
            if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                if (!ArrayCodec<Item>::kNullable) StreamingReader::GiveUp();
                // With 5 items and i at 2, the 3 items left are passed along with the run. The
                // skipped items need no work, as resize already made them empty optionals.
                i += reader.ReadNullRun(kind, static_cast<std::uint32_t>(items.size() - i));
                continue;
            }
            ArrayCodec<Item>::StreamItem(reader, kind, items[i], depth);
            ++i;
        }
    }
};

// The parts of the string list codec that are the same whether or not items may be null; only
// StreamStrings needs the item type, and takes it as a template argument.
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
        // This record kind names no item type of its own, so the items are read as declared
        // strings. Other ways of storing strings are left to the graph reader.
        if (kind != static_cast<std::uint8_t>(RecordType::ArraySingleString)) StreamingReader::GiveUp();
        reader.IdentifyArray(id, false);
        ReferenceItems<Item>::StreamItems(reader, BinaryType::String, reader.in().ReadInt32(""), *static_cast<std::vector<Item>*>(target),
                                          depth);
    }
};

// Lists of strings, null items allowed in a list of std::optional<std::string>.
template <class Item>
requires std::same_as<typename ItemForm<Item>::Value, std::string>
struct ArrayCodec<Item> : TextItems, ReferenceItems<Item>, ItemForm<Item> {
    static void WriteItem(GraphWriter& writer, const Item& item) { writer.WriteString(ItemForm<Item>::Held(item)); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, Item& item) {
        // Uses the codec of Item itself, not of the string inside it, so that a std::optional item
        // can take a null slot.
        MemberCodec<Item>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, Item& item, std::uint32_t) {
        ItemForm<Item>::Fill(item) = std::string(*TextCodec::StreamText(reader, kind));  // nulls are taken before
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<Item>*>(object);
        writer.WriteStringArrayHeader(id, items.size());
        ReferenceItems<Item>::WriteItems(writer, items);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        StreamStrings<Item>(reader, kind, id, target, depth);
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
    // DeclaredAsClass is not told which class R is, so this looks at the form of the declaration
    // and does not compare it with R.
    static bool Accepts(const Graph::DeclaredType& declared) {
        return DeclaredAsClass(declared) || declared.binaryType == BinaryType::ObjectArray;
    }
    static bool AcceptsItems(const Graph::DeclaredType& item) { return DeclaredAsClass(item); }
    static std::string Describe() { return "an array of " + std::string(TypeIdentity<R>::name); }
    template <class Item>
    static void WriteArray(GraphWriter& writer, const void* object, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<Item>*>(object);
        // Worked out on the first call for this Item and reused for later arrays.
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
        // A BinaryArray record can also describe jagged or multi-dimensional arrays; only the
        // single kind with a rank of 1 is streamed. The rank is read only after the kind has
        // matched.
        if (in.ReadByte("") != kSingleArray || in.ReadInt32("") != 1) StreamingReader::GiveUp();
        // The length stands before the item type in the record, so it is kept here until the type
        // is accepted, and StreamItems then checks its range.
        const std::int32_t length = in.ReadInt32("");
        const Graph::DeclaredType itemType = reader.ReadItemType();
        if (!AcceptsItems(itemType)) StreamingReader::GiveUp();
        ReferenceItems<Item>::StreamItems(reader, itemType.binaryType, length, *static_cast<std::vector<Item>*>(target), depth);
    }
};

// Lists of a saved class, null items allowed in a list of std::optional of it.
template <class Item>
requires SavedClass<typename ItemForm<Item>::Value>
struct ArrayCodec<Item> : ObjectItems<typename ItemForm<Item>::Value>, ReferenceItems<Item>, ItemForm<Item> {
    using R = typename ItemForm<Item>::Value;
    static void WriteItem(GraphWriter& writer, const Item& item) { ObjectCodec<R>::WriteObject(writer, ItemForm<Item>::Held(item)); }
    static void ReadItem(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, Item& item) {
        MemberCodec<Item>::Read(reader, slot, owner, item);
    }
    static void StreamItem(StreamingReader& reader, std::uint8_t kind, Item& item, std::uint32_t depth) {
        // The place to fill is passed as a callable, so an optional item is given its value when
        // StreamObject asks for the address and not before.
        ObjectCodec<R>::StreamObject(
            reader, kind, [&] { return &ItemForm<Item>::Fill(item); }, depth);
    }
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        ObjectItems<R>::template WriteArray<Item>(writer, object, id);
    }
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        ObjectItems<R>::template StreamArray<Item>(reader, kind, id, target, depth);
    }
};

// An array member, by reference to its own record.
template <class Item, class Items>
struct ArrayMember {
    using Codec = ArrayCodec<Item, Items>;
    static TypeRef Declared() { return Codec::Declared(); }
    static bool Accepts(const Graph::DeclaredType& declared) { return Codec::Accepts(declared); }
    static std::string Describe() { return Codec::Describe(); }
    // The writer receives an address and a function instead of the bytes, so the list must stay in
    // place and unchanged until WriteRecord has run for it.
    static void WriteArray(GraphWriter& writer, const Items& items) { writer.WriteReference(&items, &Codec::WriteRecord); }
    static void ReadArray(GraphReader& reader, std::uint32_t record, Items& items) {
        // Brackets the reading of the items, including whatever is nested in them, and so must be
        // given the same record as Leave.
        reader.Enter(record);
        Codec::ReadItems(reader, record, items);
        reader.Leave(record);
    }
    // A reference to the array, or null; false for null.
    static bool StreamArray(StreamingReader& reader, const Graph::DeclaredType& declared, const auto& target, std::uint32_t depth) {
        const std::uint8_t kind = reader.ReadSlotKind(declared.binaryType);
        // A member slot holds a null or a reference to the array's record; an array placed
        // directly in the slot is not streamed.
        if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        if (kind != static_cast<std::uint8_t>(RecordType::MemberReference)) StreamingReader::GiveUp();
        // Only the id is read here. The address from target() goes back to StreamRecord as a void
        // pointer once the record is reached, so the list must not move in between. The array
        // counts as one level deeper than the member that refers to it.
        reader.Await(reader.in().ReadInt32(""), target(), &Codec::StreamRecord, depth + 1);
        return true;
    }
};

// A list member that may not be null. MemberCodec<L> of a list type of the caller's derives from
// ListMember<Item, L>.
template <class Item, class Items>
struct ListMember : ArrayMember<Item, Items> {
    using Array = ArrayMember<Item, Items>;
    static void Write(GraphWriter& writer, const Items& value) { Array::WriteArray(writer, value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, Items& value) {
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "null where " + Array::Describe() + " belongs");
        Array::ReadArray(reader, slot.record, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, Items& value, std::uint32_t depth) {
        // False means the input held a null, which a plain list cannot represent as distinct from
        // an empty one.
        if (!Array::StreamArray(
                reader, declared, [&] { return &value; }, depth))
            StreamingReader::GiveUp();
    }
};

template <class Item>
struct MemberCodec<std::vector<Item>> : ListMember<Item, std::vector<Item>> {};

template <class Item>
struct MemberCodec<std::optional<std::vector<Item>>> : ArrayMember<Item, std::vector<Item>> {
    using Array = ArrayMember<Item, std::vector<Item>>;
    static void Write(GraphWriter& writer, const std::optional<std::vector<Item>>& value) {
        // A missing list and an empty one stay distinct: the first is written as null, the second
        // as a reference to an array of length 0.
        if (value) Array::WriteArray(writer, *value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<std::vector<Item>>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where " + Array::Describe() + " belongs");
        // emplace drops any list held before, and the new one is filled in place.
        Array::ReadArray(reader, slot.record, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, std::optional<std::vector<Item>>& value,
                       std::uint32_t depth) {
        // The list is created only after a reference has been found, because StreamArray returns
        // on null before it calls the lambda. The reset then clears a value left from before.
        if (!Array::StreamArray(
                reader, declared, [&] { return &value.emplace(); }, depth))
            value.reset();
    }
};

}  // namespace nrbf
