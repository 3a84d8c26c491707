#include "platform/serialization/StreamingReader.h"

#include "platform/serialization/ClassInfoReader.h"

namespace nrbf {

// A writer that numbers its objects from 1 stays below a fifth of the stream's length.
StreamingReader::StreamingReader(std::span<const std::byte> stream) : in_(stream), ids_(stream.size() / 5) {
    if (stream.size() > DecodeLimits::kMaxStreamSize) GiveUp();
    entries_.reserve(stream.size() / 12 + 4);
}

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
                if (!in_.AtEnd() || awaited_ != 0) GiveUp();
                return;
            case RecordType::BinaryLibrary: ReadLibrary(); continue;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray: break;
            default: GiveUp();
        }
        const std::int32_t id = in_.ReadInt32("");
        const std::uint32_t entry = ids_.Find(id);
        if (entry == IdIndex::kAbsent || entries_[entry].kind != Kind::Awaited) GiveUp();
        Entry& awaiting = entries_[entry];
        awaiting.kind = Kind::Read;
        current_ = entry;
        --awaited_;
        awaiting.read(*this, kind, id, awaiting.target, awaiting.first);
    }
}

std::uint32_t StreamingReader::ReadClassInfo(std::uint8_t kind) {
    if (kind != static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes) &&
        kind != static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes))
        GiveUp();
    const auto isLibrary = [this](std::int32_t library) { return IsLibrary(library); };
    const bool system = kind == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
    layouts_.push_back(ClassInfoReader::Read(in_, system, in_.offset(), members_, names_, isLibrary));
    bindings_.push_back(nullptr);
    return static_cast<std::uint32_t>(layouts_.size() - 1);
}

StreamingReader::MemberOrder StreamingReader::BindAnew(std::uint32_t layout, const void* type,
                                                       std::span<const GraphReader::ExpectedMember> expected) {
    const Graph::ClassLayout& classLayout = layouts_[layout];
    if (classLayout.memberCount != expected.size()) GiveUp();
    std::vector<std::uint32_t> expectedOf;
    expectedOf.reserve(expected.size());
    for (std::uint32_t j = 0; j < classLayout.memberCount; ++j) {
        const Graph::Member& member = members_[classLayout.firstMember + j];
        std::uint32_t i = 0;
        while (i < expected.size() && expected[i].name != View(member.name)) ++i;
        if (i == expected.size() || !expected[i].accepts(member.type)) GiveUp();
        expectedOf.push_back(i);
    }
    bool asExpected = true;
    for (std::uint32_t j = 0; j < expectedOf.size(); ++j) asExpected = asExpected && expectedOf[j] == j;
    Binding& binding = bindingStore_.emplace_back(Binding{type, std::move(expectedOf), {}, bindings_[layout]});
    binding.order = {binding.expectedOf, asExpected};
    bindings_[layout] = &binding;
    return binding.order;
}

std::size_t StreamingReader::MatchingMembers(std::uint32_t layout, std::span<const GraphReader::ExpectedMember> expected) const {
    std::size_t matching = 0;
    for (std::uint32_t j = 0; j < layouts_[layout].memberCount; ++j)
        for (const GraphReader::ExpectedMember& want : expected)
            if (View(members_[layouts_[layout].firstMember + j].name) == want.name) ++matching;
    return matching;
}

std::uint8_t StreamingReader::ReadSlotKindAfterLibraries() {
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
    if (id < 0) ids_.Assign(id, index);
    else if (!ids_.Insert(id, index)) GiveUp();
}

}  // namespace nrbf
