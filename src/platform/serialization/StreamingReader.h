#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialization/ByteReader.h"
#include "platform/serialization/ClassInfoCache.h"
#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/Graph.h"
#include "platform/serialization/GraphReader.h"
#include "platform/serialization/IdIndex.h"

namespace nrbf {

// Reads a stream straight into typed records, in one pass, when the stream is laid out as the
// reference writer lays it out: each object after the first reference to it, each string before
// any reference to it, no record that nothing refers to, and only the record kinds and member
// forms that typed records are written with. On anything else, faults included, it gives up with
// Unusual, and the caller reads the stream through a Graph instead, which takes every order and
// explains every fault. So that the two ways agree, it applies to what it accepts every check that
// GraphDecoder and GraphReader apply; the fuzz target compares them.
class StreamingReader {
public:
    struct Unusual {};
    [[noreturn]] static void GiveUp() { throw Unusual{}; }

    // Reads the record of an awaited object, whose kind and id have been read, into `target`.
    using RecordReader = void (*)(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth);

    explicit StreamingReader(std::span<const std::byte> stream);
    ~StreamingReader();
    StreamingReader(const StreamingReader&) = delete;
    StreamingReader& operator=(const StreamingReader&) = delete;

    // The stream header; returns the root id.
    std::int32_t ReadHeader();
    // Every record to the end record, each object into what awaits it.
    void ReadRecords();

    ByteReader& in() { return in_; }

    // An object that a reference names, to be read into `target` when its record comes.
    void Await(std::int32_t id, void* target, RecordReader read, std::uint32_t depth) {
        // A second reference to an object, or one to an object already read, makes no tree.
        entries_.push_back({Kind::Awaited, depth, 0, target, read});
        if (id <= 0 || !ids_.Insert(id, static_cast<std::uint32_t>(entries_.size() - 1))) GiveUp();
        ++awaited_;
    }

    // The class of a class record whose kind and id have been read: its own, or for ClassWithId
    // that of an earlier record. Returns the class's layout index.
    std::uint32_t ReadClass(std::uint8_t kind, std::int32_t id, bool inSlot) {
        std::uint32_t layout;
        if (kind == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
            const std::uint32_t metadata = ids_.Find(in_.ReadInt32(""));
            if (metadata == IdIndex::kAbsent || entries_[metadata].kind != Kind::Class) GiveUp();
            layout = entries_[metadata].first;
        } else {
            layout = ReadClassInfo(kind);
        }
        Identify(id, inSlot, Kind::Class, layout, 0);
        ChargeSlots(layouts_[layout].memberCount);
        return layout;
    }
    std::uint32_t MemberCount(std::uint32_t layout) const { return layouts_[layout].memberCount; }
    Graph::DeclaredType MemberType(std::uint32_t layout, std::uint32_t member) const {
        return members_[layouts_[layout].firstMember + member].type;
    }
    std::string_view MemberName(std::uint32_t layout, std::uint32_t member) const {
        return View(members_[layouts_[layout].firstMember + member].name);
    }
    std::string_view View(Graph::Text text) const { return in_.View(text.offset, text.length); }

    // How the members of a class record stand to those a type expects.
    struct MemberOrder {
        std::span<const std::uint32_t> expectedOf;  // for each member in stream order, the expected member it is
        bool asExpected;                            // every member in the expected order
    };
    // Gives up unless the class has exactly the expected members, each declared with a type that
    // can hold it.
    MemberOrder Bind(std::uint32_t layout, const void* type, std::span<const GraphReader::ExpectedMember> expected) {
        if (const ClassInfoCache::Known* known = known_[layout])
            for (const ClassInfoCache::Known::Bound& bound : known->bound)
                if (bound.type == type) return {bound.expectedOf, bound.asExpected};
        for (const Binding* binding = bindings_[layout]; binding; binding = binding->next)
            if (binding->type == type) return binding->order;
        return BindAnew(layout, type, expected);
    }
    std::size_t MatchingMembers(std::uint32_t layout, std::span<const GraphReader::ExpectedMember> expected);

    // The kind of the record in a member or item slot of the declared type, after any library
    // records that may come first there.
    std::uint8_t ReadSlotKind(BinaryType declared) {
        const std::uint8_t kind = in_.ReadByte("");
        if (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary) && MayFollowLibrary(declared)) return ReadSlotKindAfterLibraries();
        return kind;
    }
    // The item type of a BinaryArray, after its length.
    Graph::DeclaredType ReadItemType();
    // The length of a null run whose kind has been read, checked against the items left.
    std::uint32_t ReadNullRun(std::uint8_t kind, std::uint32_t itemsLeft);

    // A string written in place (after its kind), or the text of an earlier string record.
    std::string_view ReadInlineString() {
        const std::int32_t id = in_.ReadInt32("");
        const std::string_view text = in_.ReadString("");
        Identify(id, true, Kind::String, in_.OffsetOf(text), static_cast<std::uint32_t>(text.size()));
        return text;
    }
    std::string_view StringById(std::int32_t id) const;
    void ReadLibrary();
    // The id of an array record, which nothing else may have.
    void IdentifyArray(std::int32_t id, bool inSlot) { Identify(id, inSlot, Kind::Array, 0, 0); }

    void ChargeSlots(std::int64_t count) {
        if (count < 0 || static_cast<std::uint64_t>(count) > slotsLeft_) GiveUp();
        slotsLeft_ -= static_cast<std::size_t>(count);
    }
    void ChargeText(std::size_t bytes) {
        if (bytes > textLeft_) GiveUp();
        textLeft_ -= bytes;
    }
    static void RequireDepth(std::uint32_t depth) {
        if (depth > DecodeLimits::kMaxDepth) GiveUp();
    }

private:
    enum class Kind : std::uint8_t { Awaited, Read, Library, String, Class, Array };
    struct Entry {
        Kind kind;
        std::uint32_t first;   // Awaited: the depth; String: text offset; Class: layout
        std::uint32_t second;  // String: text length
        void* target;          // Awaited: where the record goes, and how it is read
        RecordReader read;
    };
    struct Binding {
        const void* type;
        std::vector<std::uint32_t> expectedOf;
        MemberOrder order;  // views expectedOf
        Binding* next;
    };

    void Identify(std::int32_t id, bool inSlot, Kind kind, std::uint32_t first, std::uint32_t second) {
        if (!inSlot) {
            Entry& entry = entries_[current_];
            entry.kind = kind;
            entry.first = first;
            entry.second = second;
            return;
        }
        IdentifyInSlot(id, kind, first, second);
    }
    void IdentifyInSlot(std::int32_t id, Kind kind, std::uint32_t first, std::uint32_t second);
    std::uint32_t ReadClassInfo(std::uint8_t kind);
    // A class part read before, which the stream has again at `start`.
    std::uint32_t UseKnownClass(ClassInfoCache::Known& known, std::size_t start);
    MemberOrder BindAnew(std::uint32_t layout, const void* type, std::span<const GraphReader::ExpectedMember> expected);
    std::uint8_t ReadSlotKindAfterLibraries();
    bool IsLibrary(std::int32_t id) const;

    // The reader's tables, kept from one decode to the next on a thread, so that a small file
    // costs no allocation for them; one reader at a time uses them.
    struct Tables {
        IdIndex ids{0};
        std::vector<Entry> entries;
        std::vector<Graph::ClassLayout> layouts;
        std::vector<Graph::Member> members;
        std::vector<std::string_view> names;
        std::vector<Binding*> bindings;             // by class layout
        std::vector<ClassInfoCache::Known*> known;  // by class layout: where the cache keeps the class, if it does
        std::deque<Binding> bindingStore;
        bool inUse = false;
    };
    static Tables& ThreadTables();

    Tables& tables_;
    ByteReader in_;
    IdIndex& ids_;
    std::vector<Entry>& entries_;
    std::uint32_t current_ = 0;  // the entry of the awaited record being read
    std::size_t awaited_ = 0;
    std::vector<Graph::ClassLayout>& layouts_;
    std::vector<Graph::Member>& members_;
    std::vector<std::string_view>& names_;
    std::vector<Binding*>& bindings_;
    std::vector<ClassInfoCache::Known*>& known_;
    std::deque<Binding>& bindingStore_;
    std::size_t slotsLeft_ = DecodeLimits::kMaxSlots;
    std::size_t textLeft_ = DecodeLimits::kMaxTextBytes;
};

}  // namespace nrbf
