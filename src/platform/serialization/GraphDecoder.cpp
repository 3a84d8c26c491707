/*
 * Turns a whole stream into a Graph in three steps that must run in order: the header, the records
 * up to the end record, then the references. Each record gets an index and an entry in the id
 * index, while members and array items get a run of slots in one flat list. A record with slots
 * also pushes a frame, and FillSlots works through those frames with its own stack instead of
 * recursion. References may point forward, so they are queued and resolved once every record is
 * known. Any fault ends decoding with a DecodeError at the offending offset.
 */
#include "platform/serialization/GraphDecoder.h"

#include <algorithm>
#include <string>

#include "platform/serialization/ClassInfoReader.h"
#include "platform/serialization/DecodeError.h"
#include "platform/serialization/DecodeLimits.h"

namespace nrbf {
namespace {

using Record = Graph::Record;
using RecordKind = Graph::RecordKind;
using Slot = Graph::Slot;

// Largest tick count ReadPrimitive accepts for a DateTime, compared without the value's top two
// bits.
constexpr std::uint64_t kMaxDateTimeTicks = 3155378975999999999ull;

// Name is asked only about kinds up to 17; a kind such as 18 becomes "unknown record kind 18".
std::string KindName(std::uint8_t kind) {
    if (kind <= 17) return Name(static_cast<RecordType>(kind));
    return "unknown record kind " + std::to_string(kind);
}

// "a String", "an Object".
std::string WithArticle(const std::string& name) { return (std::string("AEIOU").find(name[0]) == std::string::npos ? "a " : "an ") + name; }

std::string ARecord(std::uint8_t kind) { return WithArticle(KindName(kind)) + " record"; }

// Refuses a record kind that is wrong wherever it stands; returns for the kinds the decoder reads.
void RefuseUnsupportedKind(std::uint8_t kind, std::size_t offset) {
    // Known kinds that are merely misplaced, such as a null record, fall through and return, so
    // callers follow this call with a refusal of their own that names the context.
    switch (kind) {
        case 0:
            Refuse(offset, "a second stream header");
        case 2:
        case 3:
            Refuse(offset, "class records without member types (", KindName(kind), ") are not supported");
        case 21:
        case 22:
            Refuse(offset, "remoting records (kind ", kind, ") are not supported");
        default:
            if (kind > 17) Refuse(offset, KindName(kind));
    }
}

// The invariant text of a decimal: an optional minus, digits, and optionally a point and digits.
bool IsDecimalText(std::string_view text) {
    // For "-12.50" the index starts at 1, the first run of digits takes it to 3, the point to 4
    // and the second run to 6, the end. "5.", ".5" and "+1" fail because each side of a point
    // needs a digit and only a minus may lead. The empty check must come first, as text[0] is read
    // next.
    if (text.empty() || text.size() > 40) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    if (!digits()) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    return digits() && i == text.size();
}

}  // namespace

Graph GraphDecoder::Decode(std::span<const std::byte> stream) {
    // This limit also keeps each offset and length within 32 bits, which the casts throughout this
    // file rely on.
    if (stream.size() > DecodeLimits::kMaxStreamSize)
        Refuse(0, "the stream has ", stream.size(), " bytes, more than the limit of ", DecodeLimits::kMaxStreamSize);
    Graph graph;
    GraphDecoder decoder(stream, graph);
    decoder.ReadHeader();
    decoder.ReadRecords();
    decoder.ResolveReferences();
    // The slot list is sized by estimate and grown by doubling, so the spare slots at its end are
    // dropped here.
    graph.slots_.resize(decoder.slotsUsed_);
    return graph;
}

// A writer that numbers its objects from 1 stays below a fifth of the stream's length, since
// every object record or reference to one takes at least five bytes.
GraphDecoder::GraphDecoder(std::span<const std::byte> stream, Graph& graph)
    : in_(stream), graph_(graph), ids_(stream.size() / 5), slotBudget_(DecodeLimits::kMaxSlots) {
    // Must be set before any text is read, since TextOf measures offsets from the start of this
    // stream.
    graph_.stream_ = stream;
    // Save files average well over ten bytes per record; this avoids most regrowth.
    graph_.records_.reserve(stream.size() / 12 + 4);
    // An estimate only: a stream of 800 bytes starts with 108 slots, and OpenSlots grows the list
    // when that is too few. The slots are created, not just reserved, because they are filled by
    // index.
    graph_.slots_.resize(stream.size() / 8 + 8);
    references_.reserve(stream.size() / 12 + 4);
}

// Takes 17 bytes: the kind and four 32-bit numbers. The root id therefore lies at offset 1, which
// ResolveReferences also reports when the root is absent.
void GraphDecoder::ReadHeader() {
    const std::uint8_t kind = in_.ReadByte("the stream header");
    if (kind != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        Refuse(0, "the stream does not begin with a stream header (found ", KindName(kind), ")");
    rootId_ = in_.ReadInt32("the stream header's root id");
    if (rootId_ <= 0) Refuse(1, "the root id ", rootId_, " is not positive");
    // Read only to step past it; its value has no effect.
    in_.ReadInt32("the stream header's header id");
    const std::size_t versionOffset = in_.offset();
    const std::int32_t major = in_.ReadInt32("the stream header's major version");
    const std::int32_t minor = in_.ReadInt32("the stream header's minor version");
    if (major != 1 || minor != 0) Refuse(versionOffset, "format version ", major, ".", minor, " is not supported (only 1.0 is)");
}

// Loops over the records that stand outside any member or array. The end record is the only way
// out without an error, and it must be the last byte of the stream.
void GraphDecoder::ReadRecords() {
    for (;;) {
        const std::size_t start = in_.offset();
        const std::uint8_t kind = in_.ReadByte("the next record (the end record is missing)");
        switch (static_cast<RecordType>(kind)) {
            case RecordType::MessageEnd:
                if (!in_.AtEnd())
                    Refuse(in_.offset(), "the end record is followed by ", in_.remaining(),
                           in_.remaining() == 1 ? " more byte" : " more bytes");
                return;
            case RecordType::BinaryLibrary:
                ReadLibrary(start);
                continue;
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
            case RecordType::MemberReference:
            case RecordType::MemberPrimitiveTyped:
                Refuse(start, ARecord(kind), " cannot stand outside a member or an array");
            default:
                break;
        }
        // A class or array record is followed directly by its values, so FillSlots has to consume
        // them before the next kind byte is read here. For a string or an empty array it finds no
        // frame and returns at once.
        ReadObject(kind, start, false);
        FillSlots();
    }
}

// Libraries enter the same id index as objects, so a library and an object cannot share an id.
void GraphDecoder::ReadLibrary(std::size_t start) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("a library id");
    const Graph::Text name = TextOf(in_.ReadString("a library name"));
    AddRecord({RecordKind::Library, PrimitiveType::None, 0, static_cast<std::uint32_t>(start), 0, name.offset, name.length, 0}, id,
              idOffset, false);
}

// Reads one record and returns its index, but not the values of a class or an item array: those
// are left to the frame that OpenSlots pushes. inSlot matters to class records alone, which may
// then have a negative id; strings and arrays need a positive one.
std::uint32_t GraphDecoder::ReadObject(std::uint8_t kind, std::size_t start, bool inSlot) {
    switch (static_cast<RecordType>(kind)) {
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(false, start, inSlot);
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClass(true, start, inSlot);
        case RecordType::ClassWithId:
            return ReadClassWithId(start, inSlot);
        case RecordType::BinaryObjectString:
            return ReadString(start);
        case RecordType::ArraySinglePrimitive:
            return ReadPrimitiveArray(start);
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
        case RecordType::BinaryArray:
            return ReadItemArray(kind, start);
        default:
            break;
    }
    // Returns for a known kind that is out of place, which the next line then refuses.
    RefuseUnsupportedKind(kind, start);
    Refuse(start, ARecord(kind), " where an object belongs");
}

std::uint32_t GraphDecoder::ReadClass(bool systemClass, std::size_t start, bool inSlot) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("a class record's object id");
    const std::size_t countOffset = in_.offset();
    graph_.layouts_.push_back(ClassInfoReader::Read(in_, systemClass, start, graph_.members_, names_, IsLibrary()));
    // Kept as an index because the layout list moves as it grows.
    const auto layoutIndex = static_cast<std::uint32_t>(graph_.layouts_.size() - 1);
    const std::uint32_t index = AddRecord(
        {RecordKind::Class, PrimitiveType::None, 0, static_cast<std::uint32_t>(start), layoutIndex, 0, 0, 0}, id, idOffset, inSlot);
    OpenSlots(index, graph_.layouts_[layoutIndex].memberCount, false, countOffset);
    return index;
}

// A record of a class described earlier, sharing its layout instead of repeating names and types.
// If object 3 carried the description, object 7 with metadata id 3 gets the layout index of record
// 3. The named record may itself be a ClassWithId, as that holds a layout index too.
std::uint32_t GraphDecoder::ReadClassWithId(std::size_t start, bool inSlot) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("a ClassWithId's object id");
    const std::size_t metadataOffset = in_.offset();
    const std::int32_t metadataId = in_.ReadInt32("a ClassWithId's metadata id");
    // Looked up at once, not queued like a reference: the number and types of the members must be
    // known before the bytes that follow can be read.
    const std::uint32_t metadata = ids_.Find(metadataId);
    if (metadata == IdIndex::kAbsent || graph_.records_[metadata].kind != RecordKind::Class)
        Refuse(metadataOffset, "ClassWithId takes its class from object ", metadataId,
               ", but no class record with that id comes before it");
    const std::uint32_t layout = graph_.records_[metadata].layout;
    const std::uint32_t index =
        AddRecord({RecordKind::Class, PrimitiveType::None, 0, static_cast<std::uint32_t>(start), layout, 0, 0, 0}, id, idOffset, inSlot);
    OpenSlots(index, graph_.layouts_[layout].memberCount, false, metadataOffset);
    return index;
}

std::uint32_t GraphDecoder::ReadString(std::size_t start) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("a string's object id");
    const Graph::Text text = TextOf(in_.ReadString("a string value"));
    return AddRecord({RecordKind::String, PrimitiveType::None, 0, static_cast<std::uint32_t>(start), 0, text.offset, text.length, 0}, id,
                     idOffset, false);
}

// The items stay in the stream, and the record notes only where they lie and how many bytes they
// take; no slots are used.
std::uint32_t GraphDecoder::ReadPrimitiveArray(std::size_t start) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("an array's object id");
    const std::size_t lengthOffset = in_.offset();
    const std::int32_t length = in_.ReadInt32("an array length");
    const PrimitiveType type = ClassInfoReader::ReadPrimitiveType(in_, "an array's item type");
    const std::size_t size = FixedSize(type);
    // Char and Decimal items still take at least one byte each.
    const std::uint64_t needed = static_cast<std::uint64_t>(std::max<std::int32_t>(length, 0)) * std::max<std::size_t>(size, 1);
    // Checked before any item is read, so a huge length costs nothing: 1000 Int32 items need 4000
    // bytes and are refused if 100 remain. The product is taken in 64 bits and cannot overflow. A
    // negative length gives a need of 0, so it has its own test.
    if (length < 0 || needed > in_.remaining())
        Refuse(lengthOffset, "an array of ", length, " ", Name(type), " items needs ", needed, " bytes but only ", in_.remaining(),
               " remain");
    const std::size_t payload = in_.offset();
    // Items of fixed size are skipped in one step. DateTime items go one by one because each has a
    // range to check, and Char and Decimal items because their size is known only by reading them.
    if (size > 0 && type != PrimitiveType::DateTime) {
        in_.ReadBytes(needed, "an array's items");
    } else {
        for (std::int32_t i = 0; i < length; ++i) ReadPrimitive(type, "an array's items");
    }
    return AddRecord({RecordKind::PrimitiveArray, type, 0, static_cast<std::uint32_t>(start), 0, static_cast<std::uint32_t>(payload),
                      static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(in_.offset() - payload)},
                     id, idOffset, false);
}

// BinaryArray gives shape and rank before the length and the item type after it; the other two
// kinds imply the item type and hold just id and length.
std::uint32_t GraphDecoder::ReadItemArray(std::uint8_t kind, std::size_t start) {
    const std::size_t idOffset = in_.offset();
    const std::int32_t id = in_.ReadInt32("an array's object id");
    Graph::DeclaredType itemType;
    if (kind == static_cast<std::uint8_t>(RecordType::BinaryArray)) {
        const std::size_t shapeOffset = in_.offset();
        const std::uint8_t shape = in_.ReadByte("an array shape");
        if (shape != kSingleArray) Refuse(shapeOffset, "array shape ", shape, " is not supported (only single-dimension arrays are)");
        const std::size_t rankOffset = in_.offset();
        const std::int32_t rank = in_.ReadInt32("an array rank");
        if (rank != 1) Refuse(rankOffset, "a single-dimension array of rank ", rank);
    } else {
        itemType.binaryType = kind == static_cast<std::uint8_t>(RecordType::ArraySingleString) ? BinaryType::String : BinaryType::Object;
    }
    const std::size_t lengthOffset = in_.offset();
    const std::int32_t length = in_.ReadInt32("an array length");
    if (length < 0) Refuse(lengthOffset, "an array of ", length, " items");
    if (kind == static_cast<std::uint8_t>(RecordType::BinaryArray)) {
        const std::size_t typeOffset = in_.offset();
        const std::uint8_t type = in_.ReadByte("an array's item type");
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            Refuse(typeOffset, "array items of the unknown binary type ", type);
        itemType = ClassInfoReader::ReadAdditionalInfo(in_, static_cast<BinaryType>(type), IsLibrary());
    }
    graph_.itemTypes_.push_back(itemType);
    const auto typeIndex = static_cast<std::uint32_t>(graph_.itemTypes_.size() - 1);
    const std::uint32_t index = AddRecord(
        {RecordKind::ItemArray, PrimitiveType::None, 0, static_cast<std::uint32_t>(start), typeIndex, 0, 0, 0}, id, idOffset, false);
    // The length is not held against the remaining bytes, since one short null run can fill many
    // items; the slot budget bounds it instead.
    OpenSlots(index, length, true, lengthOffset);
    return index;
}

// Fills the open frames depth first, the order in which values lie in the stream: when a member
// holds a new object with slots, that object's values come before the owner's next member. The
// owner's frame waits on the stack and resumes once the nested one is popped.
void GraphDecoder::FillSlots() {
    while (!stack_.empty()) {
        const std::size_t depth = stack_.size() - 1;
        // A copy, because ReadObject may push a frame and move the stack; the position is written
        // back below.
        Frame frame = stack_[depth];
        const char* field = frame.items ? "an array item" : "a member value";
        bool nested = false;
        while (frame.next < frame.end && !nested) {
            // Items share one declared type, while each member has its own, found by its place
            // after the class's first member.
            const Graph::DeclaredType& type = frame.items ? graph_.itemTypes_[frame.types] : graph_.members_[frame.types + frame.next].type;
            const BinaryType declared = type.binaryType;
            Slot& slot = graph_.slots_[frame.firstSlot + frame.next];
            // Declared primitives are stored as the bare value, so no kind byte may be read for
            // them.
            if (declared == BinaryType::Primitive) {
                slot = ReadPrimitive(type.primitive, field);
                ++frame.next;
                continue;
            }
            std::size_t start = in_.offset();
            std::uint8_t kind = in_.ReadByte(field);
            // Libraries may stand between a slot and the object that needs them, several in a row.
            // ReadLibrary adds records but no slots or types, so the references taken above stay
            // valid.
            while (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary) && MayFollowLibrary(declared)) {
                ReadLibrary(start);
                start = in_.offset();
                kind = in_.ReadByte(field);
            }
            switch (static_cast<RecordType>(kind)) {
                // The slot is already null from its zero filling, so moving on is enough.
                case RecordType::ObjectNull:
                    ++frame.next;
                    continue;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    if (!frame.items) Refuse(start, "a null run cannot stand for a member");
                    FillNullRun(frame, kind, start);
                    continue;
                case RecordType::MemberReference: {
                    const std::int32_t id = in_.ReadInt32("a reference");
                    if (id <= 0) Refuse(start, "a reference to the non-positive id ", id);
                    // The target may come later in the stream, so the slot is only marked as an
                    // object here; ResolveReferences supplies the record index.
                    references_.push_back({frame.firstSlot + frame.next, id, static_cast<std::uint32_t>(start)});
                    slot.kind = Graph::SlotKind::Object;
                    ++frame.next;
                    continue;
                }
                default:
                    break;
            }
            if (!SlotAccepts(declared, kind)) {
                RefuseUnsupportedKind(kind, start);
                Refuse(start, ARecord(kind), " cannot stand where ", WithArticle(Name(declared)), frame.items ? " item" : " member",
                       " is declared");
            }
            if (kind == static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped)) {
                // A primitive in a slot not declared primitive brings its own type byte, which is
                // read first and decides how the value is read.
                slot = ReadPrimitive(ClassInfoReader::ReadPrimitiveType(in_, "a primitive type"), "a primitive value");
                ++frame.next;
                continue;
            }
            // Reading the record may push a frame and move the slots, the stack and the type
            // tables, so nothing taken from them above is used after it.
            const std::uint32_t index = frame.firstSlot + frame.next++;
            const std::uint32_t record = ReadObject(kind, start, true);
            graph_.slots_[index] = {Graph::SlotKind::Object, PrimitiveType::None, record, 0};
            // True only if the record opened slots. Strings, primitive arrays and objects without
            // members are complete already, and the loop goes on with the next slot.
            nested = stack_.size() > depth + 1;
        }
        // The position is already past the nested object, so the frame resumes at the following
        // slot. Without nesting the loop ended because the frame is full, and it is still on top
        // of the stack.
        if (nested) stack_[depth].next = frame.next;
        else stack_.pop_back();
    }
}

void GraphDecoder::FillNullRun(Frame& frame, std::uint8_t kind, std::size_t start) {
    const std::int64_t count = kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ? in_.ReadByte("a null run length")
                                                                                                    : in_.ReadInt32("a null run length");
    // With 5 items of which 2 are filled, 3 are left, so a run of 4 is refused. The slots are null
    // already, and only the position moves.
    const std::uint32_t left = frame.end - frame.next;
    if (count < 1 || count > left) Refuse(start, "a run of ", count, " nulls where ", left, " array items are left");
    frame.next += static_cast<std::uint32_t>(count);
}

// Values of fixed size go into the slot itself; texts of Char and Decimal stay in the stream and
// the slot says where.
Slot GraphDecoder::ReadPrimitive(PrimitiveType type, const char* field) {
    Slot slot{Graph::SlotKind::Primitive, type, 0, 0};
    const std::size_t offset = in_.offset();
    switch (FixedSize(type)) {
        case 1:
            slot.bits = in_.ReadByte(field);
            return slot;
        case 2:
            slot.bits = in_.ReadFixed<2>(field);
            return slot;
        case 4:
            slot.bits = in_.ReadFixed<4>(field);
            return slot;
        case 8:
            slot.bits = in_.ReadFixed<8>(field);
            // The mask leaves the top two bits out of the comparison, as they hold the DateTime's
            // kind and not ticks; the slot keeps all 64 bits.
            if (type == PrimitiveType::DateTime && (slot.bits & 0x3FFFFFFFFFFFFFFFull) > kMaxDateTimeTicks)
                Refuse(offset, "a DateTime beyond the last representable day");
            return slot;
        default:
            break;
    }
    const std::string_view text = type == PrimitiveType::Char ? in_.ReadChar(field) : in_.ReadString(field);
    if (type == PrimitiveType::Decimal && !IsDecimalText(text)) Refuse(offset, "'", text, "' is not a decimal number");
    const Graph::Text span = TextOf(text);
    // A text of 4 bytes at offset 300 is stored as 4 in the high half and 300 in the low half.
    slot.bits = std::uint64_t{span.offset} | std::uint64_t{span.length} << 32;
    return slot;
}

// Runs after the end record, when the id index is complete, so an id that is not found now is
// missing from the whole stream.
void GraphDecoder::ResolveReferences() {
    for (const PendingReference& reference : references_) {
        const std::uint32_t target = ids_.Find(reference.id);
        if (target == IdIndex::kAbsent) Refuse(reference.offset, "a reference to object ", reference.id, ", which the stream lacks");
        if (graph_.records_[target].kind == RecordKind::Library)
            Refuse(reference.offset, "a reference to library ", reference.id, " where an object belongs");
        graph_.slots_[reference.slot].record = target;
    }
    const std::uint32_t root = ids_.Find(rootId_);
    if (root == IdIndex::kAbsent || graph_.records_[root].kind == RecordKind::Library)
        Refuse(1, "the root object ", rootId_, " is not in the stream");
    graph_.root_ = root;
}

// Registers the id and appends the record, whose index is the list's size before the append. The
// id comes separately because callers leave it 0 in the record; zero itself is always refused, and
// a negative id is allowed only for a class record inside a slot.
std::uint32_t GraphDecoder::AddRecord(const Record& record, std::int32_t id, std::size_t idOffset, bool mayBeNegative) {
    if (id == 0 || (id < 0 && !mayBeNegative)) Refuse(idOffset, "the object id ", id, " is not positive");
    const auto index = static_cast<std::uint32_t>(graph_.records_.size());
    if (id > 0) {
        // Insert fails on an id already present and leaves the earlier entry, which the message
        // then looks up for its offset.
        if (!ids_.Insert(id, index))
            Refuse(idOffset, "the object id ", id, " is used twice (first by the record at offset ", graph_.records_[ids_.Find(id)].offset,
                   ")");
    } else {
        // Negative ids belong to inline values, which nothing references; only a later
        // ClassWithId looks them up, so a repeated one names the latest.
        ids_.Assign(id, index);
    }
    graph_.records_.push_back(record);
    graph_.records_.back().id = id;
    return index;
}

// Gives a record its run of consecutive slots and, unless the run is empty, a frame to fill it.
// The count must not be negative, which callers have checked.
void GraphDecoder::OpenSlots(std::uint32_t record, std::int64_t count, bool items, std::size_t countOffset) {
    // Compared before subtracting, so the budget cannot wrap. It spans the whole stream: after an
    // array of 600000 items 448576 slots are left, and a second such array is refused.
    if (static_cast<std::uint64_t>(count) > slotBudget_)
        Refuse(countOffset, "the stream declares more than ", DecodeLimits::kMaxSlots, " members and array items in all");
    slotBudget_ -= static_cast<std::size_t>(count);
    Record& owner = graph_.records_[record];
    owner.first = slotsUsed_;
    owner.count = static_cast<std::uint32_t>(count);
    slotsUsed_ += static_cast<std::uint32_t>(count);
    // Grown in steps rather than per record, which keeps the zero filling (every slot starts
    // null) in a few large runs.
    if (slotsUsed_ > graph_.slots_.size()) graph_.slots_.resize(std::max<std::size_t>(slotsUsed_, 2 * graph_.slots_.size()));
    // A frame is pushed only when there is something to read; FillSlots relies on this to tell
    // nested objects from finished ones.
    if (count > 0) {
        const std::uint32_t types = items ? owner.layout : graph_.layouts_[owner.layout].firstMember;
        stack_.push_back({owner.first, 0, static_cast<std::uint32_t>(count), types, items});
    }
}

std::function<bool(std::int32_t)> GraphDecoder::IsLibrary() const {
    // Asks the index at the time of the call, so only libraries read so far count, which is what
    // makes a library have to precede its use.
    return [this](std::int32_t id) {
        const std::uint32_t library = ids_.Find(id);
        return library != IdIndex::kAbsent && graph_.records_[library].kind == RecordKind::Library;
    };
}

// The view must point into the stream itself, since its offset is the distance between the two
// pointers.
Graph::Text GraphDecoder::TextOf(std::string_view view) const {
    const auto* base = reinterpret_cast<const char*>(graph_.stream_.data());
    return {static_cast<std::uint32_t>(view.data() - base), static_cast<std::uint32_t>(view.size())};
}

}  // namespace nrbf
