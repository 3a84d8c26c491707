/*
 * Decodes a stream in one pass by matching top-level records to objects already awaited. The
 * caller reads the header, registers the root with Await and then runs ReadRecords; each record's
 * reader fills its target and may await further objects, until the end record finds none
 * outstanding. ids_ leads from an id to an entry in entries_, and the entry's kind tells what the
 * id may be used for. Class layouts, their bindings and their cached forms sit in parallel tables
 * under one layout index, so the three grow together. A check that fails raises Unusual, which can
 * leave targets partly filled.
 */
#include "platform/serialization/StreamingReader.h"

#include "platform/serialization/ClassInfoReader.h"

#include <cassert>

namespace nrbf {

StreamingReader::Tables& StreamingReader::ThreadTables() {
    thread_local Tables tables;
    return tables;
}

StreamingReader::StreamingReader(std::span<const std::byte> stream)
    : tables_(ThreadTables()),
      in_(stream),
      ids_(tables_.ids),
      entries_(tables_.entries),
      layouts_(tables_.layouts),
      members_(tables_.members),
      names_(tables_.names),
      bindings_(tables_.bindings),
      known_(tables_.known),
      bindingStore_(tables_.bindingStore) {
    // Comes before inUse is set: a constructor that throws runs no destructor, so the flag would
    // stay set for the thread.
    if (stream.size() > DecodeLimits::kMaxStreamSize) GiveUp();
    assert(!tables_.inUse && "two StreamingReaders at once on one thread");
    tables_.inUse = true;
    // A writer that numbers its objects from 1 stays below a fifth of the stream's length.
    ids_.Reset(stream.size() / 5);
    entries_.clear();
    layouts_.clear();
    members_.clear();
    bindings_.clear();
    known_.clear();
    bindingStore_.clear();
    entries_.reserve(stream.size() / 12 + 4);
}

StreamingReader::~StreamingReader() { tables_.inUse = false; }

std::int32_t StreamingReader::ReadHeader() {
    if (in_.ReadByte("") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) GiveUp();
    const std::int32_t root = in_.ReadInt32("");
    in_.ReadInt32("");
    const std::int32_t major = in_.ReadInt32("");
    const std::int32_t minor = in_.ReadInt32("");
    if (root <= 0 || major != 1 || minor != 0) GiveUp();
    return root;
}

void StreamingReader::ReadRecords() {
    for (;;) {
        const std::uint8_t kind = in_.ReadByte("");
        switch (static_cast<RecordType>(kind)) {
            case RecordType::MessageEnd:
                // An object still awaited here was referenced but has no record. Bytes after the
                // end record are refused too.
                if (!in_.AtEnd() || awaited_ != 0) GiveUp();
                return;
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray:
                break;
            default:
                GiveUp();
        }
        const std::int32_t id = in_.ReadInt32("");
        const std::uint32_t entry = ids_.Find(id);
        // Refuses a record that no earlier reference names, and a second record with the same id,
        // whose entry is no longer Awaited.
        if (entry == IdIndex::kAbsent || entries_[entry].kind != Kind::Awaited) GiveUp();
        Entry& awaiting = entries_[entry];
        awaiting.kind = Kind::Read;
        // Identify uses current_ to turn this entry into a class or array, which lets a later
        // ClassWithId name it.
        current_ = entry;
        --awaited_;
        // The reader can add entries and so move entries_, and Identify overwrites first. Target
        // and depth are therefore passed by value, and awaiting must not be used after this call.
        awaiting.read(*this, kind, id, awaiting.target, awaiting.first);
    }
}

std::uint32_t StreamingReader::ReadClassInfo(std::uint8_t kind) {
    if (kind != static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes) &&
        kind != static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes))
        GiveUp();
    const bool system = kind == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
    const std::size_t start = in_.offset();
    ClassInfoCache& cache = ClassInfoCache::ForThisThread();
    // The cached class part contains the library ids it was first read with, so it is used only if
    // each of them names a library in this stream too; otherwise the class is read in full.
    if (ClassInfoCache::Known* known = cache.Find(system, in_.View(start, in_.remaining()))) {
        bool librariesDefined = true;
        for (const std::int32_t library : known->libraries) librariesDefined = librariesDefined && IsLibrary(library);
        if (librariesDefined) return UseKnownClass(*known, start);
    }
    const auto isLibrary = [this](std::int32_t library) { return IsLibrary(library); };
    layouts_.push_back(ClassInfoReader::Read(in_, system, in_.offset(), members_, names_, isLibrary));
    bindings_.push_back(nullptr);
    const Graph::ClassLayout& layout = layouts_.back();
    known_.push_back(cache.Add(system, in_.View(start, in_.offset() - start), start, layout, members_.data() + layout.firstMember));
    return static_cast<std::uint32_t>(layouts_.size() - 1);
}

std::uint32_t StreamingReader::UseKnownClass(ClassInfoCache::Known& known, std::size_t start) {
    const auto shift = static_cast<std::uint32_t>(start);
    Graph::ClassLayout layout = known.layout;
    // Cached offsets count from the start of the class part: a name at 5 in a part that starts at
    // 300 lies at 305 in this stream.
    layout.name.offset += shift;
    layout.firstMember = static_cast<std::uint32_t>(members_.size());
    for (Graph::Member member : known.members) {
        member.name.offset += shift;
        if (member.type.binaryType == BinaryType::Class || member.type.binaryType == BinaryType::SystemClass)
            member.type.className.offset += shift;
        members_.push_back(member);
    }
    // The class part has only been looked at so far; this moves the reader past it.
    in_.ReadBytes(known.bytes.size(), "");
    layouts_.push_back(layout);
    bindings_.push_back(nullptr);
    known_.push_back(&known);
    return static_cast<std::uint32_t>(layouts_.size() - 1);
}

StreamingReader::MemberOrder StreamingReader::BindAnew(std::uint32_t layout, const void* type,
                                                       std::span<const GraphReader::ExpectedMember> expected) {
    ClassInfoCache::Known* known = known_[layout];
    const Graph::ClassLayout& classLayout = layouts_[layout];
    if (classLayout.memberCount != expected.size()) GiveUp();
    std::vector<std::uint32_t> expectedOf;
    expectedOf.reserve(expected.size());
    for (std::uint32_t j = 0; j < classLayout.memberCount; ++j) {
        const Graph::Member& member = members_[classLayout.firstMember + j];
        // Members are matched by name, so their order may differ: B, A in the stream against
        // expected A, B gives expectedOf {1, 0} and asExpected false.
        std::uint32_t i = 0;
        while (i < expected.size() && expected[i].name != View(member.name)) ++i;
        if (i == expected.size() || !expected[i].accepts(member.type)) GiveUp();
        expectedOf.push_back(i);
    }
    bool asExpected = true;
    for (std::uint32_t j = 0; j < expectedOf.size(); ++j) asExpected = asExpected && expectedOf[j] == j;
    // A binding kept in the cache can serve later decodes as well; one that finds no room there
    // lasts for this decode.
    if (known && ClassInfoCache::HasRoomFor(known->bound)) {
        known->bound.push_back({type, std::move(expectedOf), asExpected});
        const ClassInfoCache::Known::Bound& bound = known->bound.back();
        return {bound.expectedOf, bound.asExpected};
    }
    // A deque leaves its elements in place as it grows at the end, so the pointers in bindings_
    // and the chain through next stay valid.
    Binding& binding = bindingStore_.emplace_back(Binding{type, std::move(expectedOf), {}, bindings_[layout]});
    binding.order = {binding.expectedOf, asExpected};
    bindings_[layout] = &binding;
    return binding.order;
}

std::size_t StreamingReader::MatchingMembers(std::uint32_t layout, std::span<const GraphReader::ExpectedMember> expected) {
    ClassInfoCache::Known* known = known_[layout];
    // The key is the address of the expected list, so a caller has to pass the same unchanging
    // list for a type each time.
    if (known)
        for (const auto& [of, count] : known->matching)
            if (of == expected.data()) return count;
    std::size_t matching = 0;
    // Only names are compared; a member whose declared type would not fit still counts.
    for (std::uint32_t j = 0; j < layouts_[layout].memberCount; ++j)
        for (const GraphReader::ExpectedMember& want : expected)
            if (View(members_[layouts_[layout].firstMember + j].name) == want.name) ++matching;
    if (known && ClassInfoCache::HasRoomFor(known->matching)) known->matching.emplace_back(expected.data(), matching);
    return matching;
}

std::uint8_t StreamingReader::ReadSlotKindAfterLibraries() {
    // Starts as if the kind had just been read, because ReadSlotKind has already taken the first
    // library's kind byte.
    std::uint8_t kind = static_cast<std::uint8_t>(RecordType::BinaryLibrary);
    while (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
        kind = in_.ReadByte("");
    }
    return kind;
}

Graph::DeclaredType StreamingReader::ReadItemType() {
    const std::uint8_t type = in_.ReadByte("");
    if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) GiveUp();
    return ClassInfoReader::ReadAdditionalInfo(in_, static_cast<BinaryType>(type),
                                               [this](std::int32_t library) { return IsLibrary(library); });
}

std::uint32_t StreamingReader::ReadNullRun(std::uint8_t kind, std::uint32_t itemsLeft) {
    std::int64_t count = 1;
    if (kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) count = in_.ReadByte("");
    else if (kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) count = in_.ReadInt32("");
    // A plain null counts as 1. The signed 64-bit count makes a negative length fail here instead
    // of turning into a large unsigned one; 12 nulls with 10 items left fail as well.
    if (count < 1 || count > itemsLeft) GiveUp();
    return static_cast<std::uint32_t>(count);
}

std::string_view StreamingReader::StringById(std::int32_t id) const {
    const std::uint32_t entry = ids_.Find(id);
    if (id <= 0 || entry == IdIndex::kAbsent || entries_[entry].kind != Kind::String) GiveUp();
    return in_.View(entries_[entry].first, entries_[entry].second);
}

void StreamingReader::ReadLibrary() {
    const std::int32_t id = in_.ReadInt32("");
    // The name is read only to move past it; the id alone is kept.
    in_.ReadString("");
    IdentifyInSlot(id, Kind::Library, 0, 0);
}

bool StreamingReader::IsLibrary(std::int32_t id) const {
    const std::uint32_t entry = ids_.Find(id);
    return entry != IdIndex::kAbsent && entries_[entry].kind == Kind::Library;
}

void StreamingReader::IdentifyInSlot(std::int32_t id, Kind kind, std::uint32_t first, std::uint32_t second) {
    // Only class records written in place may have negative ids (inline values); a later one
    // with the same id replaces the earlier, as in GraphDecoder.
    if (id == 0 || (id < 0 && kind != Kind::Class)) GiveUp();
    entries_.push_back({kind, first, second, nullptr, nullptr});
    const auto index = static_cast<std::uint32_t>(entries_.size() - 1);
    // Libraries, strings, classes, arrays and awaited objects share ids_, so a positive id already
    // held by one of them gives up.
    if (id < 0) ids_.Assign(id, index);
    else if (!ids_.Insert(id, index)) GiveUp();
}

}  // namespace nrbf
