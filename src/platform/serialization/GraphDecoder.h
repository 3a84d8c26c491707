#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialization/ByteReader.h"
#include "platform/serialization/Graph.h"
#include "platform/serialization/IdIndex.h"

namespace nrbf {

// Reads a stream into a Graph and refuses, with a DecodeError that gives the byte offset and the
// reason, anything outside the record kinds a save file uses: streams over 4 MiB, an unknown or
// misplaced record kind, an id that is zero, negative where a reference type needs a positive
// one, or used twice, a length or count the remaining bytes cannot hold, a class or library named
// before it is defined, a reference to an object the stream lacks, and bytes after the end
// record. Nested records are read with an explicit stack of slots to fill, never by recursion,
// and nothing is allocated for a count before the count has been checked.
class GraphDecoder {
public:
    // The graph keeps views into `stream`.
    static Graph Decode(std::span<const std::byte> stream);

private:
    // A record whose slots are being filled.
    struct Frame {
        std::uint32_t firstSlot;
        std::uint32_t next;
        std::uint32_t end;
        std::uint32_t types;  // the first member of its class, or its item type
        bool items;
    };
    struct PendingReference {
        std::uint32_t slot;
        std::int32_t id;
        std::uint32_t offset;
    };

    GraphDecoder(std::span<const std::byte> stream, Graph& graph);

    void ReadHeader();
    void ReadRecords();
    void ReadLibrary(std::size_t start);
    std::uint32_t ReadObject(std::uint8_t kind, std::size_t start, bool inSlot);
    std::uint32_t ReadClass(bool systemClass, std::size_t start, bool inSlot);
    std::uint32_t ReadClassWithId(std::size_t start, bool inSlot);
    std::uint32_t ReadString(std::size_t start);
    std::uint32_t ReadPrimitiveArray(std::size_t start);
    std::uint32_t ReadItemArray(std::uint8_t kind, std::size_t start);
    void FillSlots();
    void FillNullRun(Frame& frame, std::uint8_t kind, std::size_t start);
    Graph::Slot ReadPrimitive(PrimitiveType type, const char* field);
    void ResolveReferences();

    std::uint32_t AddRecord(const Graph::Record& record, std::int32_t id, std::size_t idOffset, bool mayBeNegative);
    void OpenSlots(std::uint32_t record, std::int64_t count, bool items, std::size_t countOffset);
    std::function<bool(std::int32_t)> IsLibrary() const;
    Graph::Text TextOf(std::string_view view) const;

    ByteReader in_;
    Graph& graph_;
    IdIndex ids_;
    std::vector<Frame> stack_;
    std::vector<PendingReference> references_;
    std::vector<std::string_view> names_;
    std::int32_t rootId_ = 0;
    std::size_t slotBudget_;
    std::uint32_t slotsUsed_ = 0;
};

}  // namespace nrbf
