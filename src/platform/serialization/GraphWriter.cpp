/*
 * Encodes a tree of objects as one binary stream, using a queue instead of recursion. WriteStream
 * writes the header, then runs the queued writers in order; a writer emits its record through the
 * Write methods, and WriteReference puts down only an id and queues the object for later. Ids come
 * from one shared counter, so the order of calls decides the numbering. Tables of the strings,
 * libraries and classes already written let later records refer back to them, and budgets taken
 * from DecodeLimits end an encode with an EncodeError.
 */
#include "platform/serialization/GraphWriter.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <string>

#include "platform/serialization/EncodeError.h"

namespace nrbf {
namespace {

void WriteRecordType(ByteWriter& out, RecordType type) { out.WriteByte(static_cast<std::uint8_t>(type)); }

// The additional information of a declared type. A class's library id is what
// `libraryId(offset, library)` returns, given where in `out` the id goes.
template <class LibraryId>
void WriteTypeInfo(ByteWriter& out, const TypeRef& type, const LibraryId& libraryId) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.WriteByte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out.WriteString(type.className);
            break;
        case BinaryType::Class:
            out.WriteString(type.className);
            out.WriteInt32(libraryId(out.size(), type.library));
            break;
        default:
            break;
    }
}

}  // namespace

// One scratch per thread needs no locking, but writers on the same thread share it. A record
// writer must therefore not start another WriteStream, whose constructor would clear the tables
// and the queue still in use.
GraphWriter::Scratch& GraphWriter::ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The buffer starts at the size of the last stream completed on this thread, or 256 bytes if that
// is larger, which saves regrowing it when successive streams are of similar size.
GraphWriter::GraphWriter(Scratch& scratch)
    : scratch_(scratch),
      out_(std::max<std::size_t>(scratch.lastSize, 256)),
      strings_(scratch.strings),
      libraries_(scratch.libraries),
      classes_(scratch.classes),
      queue_(scratch.queue) {
    // An encode that failed half-way leaves them filled.
    strings_.Clear();
    libraries_.clear();
    classes_.clear();
    queue_.clear();
}

std::vector<std::byte> GraphWriter::WriteStream(const void* root, RecordWriter writeRoot) {
    GraphWriter writer(ThreadScratch());
    ByteWriter& out = writer.out_;
    // The root takes its id before anything else does, because the header has to name it.
    const std::int32_t rootId = writer.LookUpObject();
    WriteRecordType(out, RecordType::SerializedStreamHeader);
    out.WriteInt32(rootId);
    out.WriteInt32(-1);  // header id, as the reference writes it
    out.WriteInt32(1);
    out.WriteInt32(0);
    writer.queue_.push_back({root, writeRoot, rootId, 1});
    // The queue grows while it is walked, so its size is read again on each pass. Objects come out
    // breadth first, with the root at depth 1 and the objects it references at depth 2.
    for (std::size_t next = 0; next < writer.queue_.size(); ++next) {
        // Taken by value because the writer called below may append to the queue, which can move
        // its elements.
        const Queued queued = writer.queue_[next];
        writer.depth_ = queued.depth;
        queued.write(writer, queued.object, queued.id);
    }
    WriteRecordType(out, RecordType::MessageEnd);
    if (out.size() > DecodeLimits::kMaxStreamSize)
        throw EncodeError("the stream would have " + std::to_string(out.size()) + " bytes, more than the limit of " +
                          std::to_string(DecodeLimits::kMaxStreamSize));
    writer.scratch_.lastSize = out.size();
    return out.Take();
}

void GraphWriter::WriteNull() { WriteRecordType(out_, RecordType::ObjectNull); }

// Picks the record by run length: a run of 1 is a plain null, 255 still fits the one-byte count,
// and 256 is the first to need the four-byte count.
void GraphWriter::WriteNulls(std::size_t count) {
    if (count == 1) {
        WriteNull();
    } else if (count < 256) {
        WriteRecordType(out_, RecordType::ObjectNullMultiple256);
        out_.WriteByte(static_cast<std::uint8_t>(count));
    } else {
        WriteRecordType(out_, RecordType::ObjectNullMultiple);
        out_.WriteInt32(static_cast<std::int32_t>(count));
    }
}

void GraphWriter::WriteString(std::string_view text) {
    // The decoder copies the text for every reference to it.
    if (text.size() > textLeft_)
        throw EncodeError("the strings would take more than " + std::to_string(DecodeLimits::kMaxTextBytes) + " bytes in all");
    textLeft_ -= text.size();
    const auto [id, known] = LookUpString(text);
    if (known) {
        WriteRecordType(out_, RecordType::MemberReference);
        out_.WriteInt32(id);
        return;
    }
    WriteRecordType(out_, RecordType::BinaryObjectString);
    out_.WriteInt32(id);
    out_.WriteString(text);
}

// The object is not looked up among those queued before, so two calls with one pointer write it
// twice under two ids. The pointer is used only when the queue reaches it, so the object must live
// until then.
void GraphWriter::WriteReference(const void* object, RecordWriter write) {
    const std::uint32_t depth = NestedDepth();
    const std::int32_t id = LookUpObject();
    queue_.push_back({object, write, id, depth});
    WriteRecordType(out_, RecordType::MemberReference);
    out_.WriteInt32(id);
}

void GraphWriter::WriteInlineClassHeader(const ClassDescription& description) {
    // Called only for its limit check; an inline record is not queued, so the depth it returns has
    // no use here.
    NestedDepth();
    // Inline records get the negated counter value: at 7 the id is -7 and the next id handed out
    // is based on 8.
    WriteClassHeader(description, -counter_++);
}

void GraphWriter::WriteClassHeader(const ClassDescription& description, std::int32_t id) {
    ChargeSlots(description.members.size());
    // A class written before had its libraries written with it.
    for (const auto& [written, metadataId] : classes_)
        if (written == &description) {
            WriteRecordType(out_, RecordType::ClassWithId);
            out_.WriteInt32(id);
            out_.WriteInt32(metadataId);
            return;
        }
    const EncodedClass& encoded = description.encoded;
    assert(!encoded.bytes.empty() && "GraphWriter::Seal was not called on the class description");
    // Library records have to be complete before the class record begins, since one written later
    // would land in the middle of it.
    RequireLibrary(description.library);
    for (const auto& [offset, library] : encoded.libraryIds) RequireLibrary(library);
    classes_.emplace_back(&description, id);
    const bool system = description.library.empty();
    WriteRecordType(out_, system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out_.WriteInt32(id);
    // Nothing may be written to the output until the ids are patched in, because growing the
    // buffer could leave this pointer dangling.
    std::byte* bytes = out_.Append(encoded.bytes.size());
    std::memcpy(bytes, encoded.bytes.data(), encoded.bytes.size());
    for (const auto& [offset, library] : encoded.libraryIds) {
        const auto libraryId = static_cast<std::uint32_t>(LibraryId(library));
        // The id goes in with its lowest byte first: 258 becomes 2, 1, 0, 0.
        for (std::size_t b = 0; b < 4; ++b) bytes[offset + b] = static_cast<std::byte>(libraryId >> (8 * b));
    }
    if (!system) out_.WriteInt32(LibraryId(description.library));
}

// Encodes the part of a class record that is the same in every stream, so WriteClassHeader can
// copy it whole. Library ids differ between streams, so zeros hold their places and the offsets
// are kept for patching. The bytes are a snapshot: a description changed afterwards must be sealed
// again.
void GraphWriter::Seal(ClassDescription& description) {
    ByteWriter out(256);
    EncodedClass encoded;
    out.WriteString(description.name);
    out.WriteInt32(static_cast<std::int32_t>(description.members.size()));
    // The format groups these by kind, all names, then all type bytes, then all additional
    // information, hence three passes over the members.
    for (const MemberDescription& member : description.members) out.WriteString(member.name);
    for (const MemberDescription& member : description.members) out.WriteByte(static_cast<std::uint8_t>(member.type.binaryType));
    for (const MemberDescription& member : description.members)
        WriteTypeInfo(out, member.type, [&](std::size_t offset, std::string_view library) {
            encoded.libraryIds.emplace_back(offset, library);
            return 0;
        });
    encoded.bytes = out.Take();
    description.encoded = std::move(encoded);
}

// Takes nothing from the slot budget, unlike the string and class arrays, as primitive items
// follow as bare values without records of their own.
void GraphWriter::WritePrimitiveArrayHeader(std::int32_t id, std::size_t length, PrimitiveType type) {
    WriteRecordType(out_, RecordType::ArraySinglePrimitive);
    out_.WriteInt32(id);
    WriteLength(length);
    out_.WriteByte(static_cast<std::uint8_t>(type));
}

void GraphWriter::WriteStringArrayHeader(std::int32_t id, std::size_t length) {
    ChargeSlots(length);
    WriteRecordType(out_, RecordType::ArraySingleString);
    out_.WriteInt32(id);
    WriteLength(length);
}

void GraphWriter::WriteClassArrayHeader(std::int32_t id, std::size_t length, const TypeRef& itemType) {
    ChargeSlots(length);
    // The library record must come before the array record, and it gives the library the id that
    // WriteTypeInfo looks up below.
    if (itemType.binaryType == BinaryType::Class) RequireLibrary(itemType.library);
    WriteRecordType(out_, RecordType::BinaryArray);
    out_.WriteInt32(id);
    out_.WriteByte(kSingleArray);
    out_.WriteInt32(1);  // rank
    WriteLength(length);
    out_.WriteByte(static_cast<std::uint8_t>(itemType.binaryType));
    WriteTypeInfo(out_, itemType, [this](std::size_t, std::string_view library) { return LibraryId(library); });
}

std::int32_t GraphWriter::LookUpObject() {
    previousIsString_ = false;
    return counter_++;
}

// Returns the id for the text and whether the stream already has it. A text equal to the one just
// before it reuses that id without touching the counter; any other lookup uses up a number even
// when the text is known. If "a" gets 5 and an object 6, a further "a" returns 5 but consumes 7,
// so the next id is 8.
std::pair<std::int32_t, bool> GraphWriter::LookUpString(std::string_view text) {
    if (previousIsString_ && previousText_ == text) return {previousId_, true};
    const std::int32_t fresh = counter_++;
    previousIsString_ = true;
    previousText_ = text;
    const std::int32_t known = strings_.FindOrInsert(text, fresh);
    previousId_ = known ? known : fresh;
    return {previousId_, known != 0};
}

// An empty name means a system class, which has no library record. The id of a new library comes
// from the same counter as object ids and ends a run of equal strings.
void GraphWriter::RequireLibrary(std::string_view library) {
    if (library.empty() || LibraryId(library) != 0) return;
    const std::int32_t id = LookUpObject();
    libraries_.emplace_back(library, id);
    WriteRecordType(out_, RecordType::BinaryLibrary);
    out_.WriteInt32(id);
    out_.WriteString(library);
}

std::int32_t GraphWriter::LibraryId(std::string_view library) const {
    // Libraries are named by the same constants throughout, so the address usually decides.
    for (const auto& [name, id] : libraries_)
        if ((name.data() == library.data() && name.size() == library.size()) || name == library) return id;
    // Zero stands for a library not yet written, so no library may be given that id.
    return 0;
}

void GraphWriter::WriteLength(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EncodeError("an array of " + std::to_string(length) + " items is too long for the format");
    out_.WriteInt32(static_cast<std::int32_t>(length));
}

// Comparing before subtracting keeps the unsigned budget from wrapping round to a huge value.
void GraphWriter::ChargeSlots(std::size_t count) {
    if (count > slotsLeft_)
        throw EncodeError("the graph has more than " + std::to_string(DecodeLimits::kMaxSlots) + " members and array items in all");
    slotsLeft_ -= count;
}

// Gives the depth for a child of the record being written. A record at kMaxDepth can have no
// children, which agrees with GraphReader::Enter, where a depth equal to the limit is still
// accepted.
std::uint32_t GraphWriter::NestedDepth() const {
    if (depth_ >= DecodeLimits::kMaxDepth)
        throw EncodeError("objects are nested more than " + std::to_string(DecodeLimits::kMaxDepth) + " deep");
    return depth_ + 1;
}

}  // namespace nrbf
