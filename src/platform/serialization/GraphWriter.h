#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/ByteWriter.h"
#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/StringIds.h"
#include "platform/serialization/TypeDescription.h"

namespace nrbf {

// Writes a graph the way the reference formatter does, so that the same graph gives the same
// bytes: breadth-first from the root, one id counter shared by objects, strings, libraries and
// inline values (these take the negated count), a library record before the first class that
// needs it, a full class record for the first object of a class and ClassWithId for the others,
// each distinct text written once and referred to afterwards, and runs of null items merged.
//
// A look-up of the text looked up just before costs no id; any other repeated look-up spends one,
// which leaves the gaps the reference output has.
//
// A graph whose stream the decoder would refuse under DecodeLimits (too large, too many member
// and item slots, too much text, nested too deep) is refused here too, so that no file is written
// that cannot be read back.
class GraphWriter {
public:
    // Writes the top-level record of an object that was queued with this id.
    using RecordWriter = void (*)(GraphWriter& writer, const void* object, std::int32_t id);

    // The header, the root's record, each record queued from it in turn, and the end record.
    // Raises EncodeError, before returning anything, for a value the format cannot carry.
    static std::vector<std::byte> WriteStream(const void* root, RecordWriter writeRoot);

    // Fills `description.encoded`, which WriteClassHeader writes; once, when the description is
    // complete. Raises EncodeError for a name that is not UTF-8.
    static void Seal(ClassDescription& description);

    // For raw primitive members and items.
    ByteWriter& out() { return out_; }

    void WriteNull();
    // A run of null array items.
    void WriteNulls(std::size_t count);
    void WriteString(std::string_view text);
    // A reference to an object whose own record comes when the queue reaches it.
    void WriteReference(const void* object, RecordWriter write);

    // The header of a class record; its member values follow.
    void WriteClassHeader(const ClassDescription& description, std::int32_t id);
    // The header of a value written inline (an enumeration value), whose id nothing refers to.
    void WriteInlineClassHeader(const ClassDescription& description);

    void WritePrimitiveArrayHeader(std::int32_t id, std::size_t length, PrimitiveType type);
    void WriteStringArrayHeader(std::int32_t id, std::size_t length);
    void WriteClassArrayHeader(std::int32_t id, std::size_t length, const TypeRef& itemType);

private:
    struct Queued {
        const void* object;
        RecordWriter write;
        std::int32_t id;
        std::uint32_t depth;
    };

    // What one encode leaves for the next on the same thread: the tables and the queue keep
    // their room, and the output starts as large as the last stream was. A game saves the
    // same record again and again, and growing these anew each time was most of the cost of a
    // large file (fresh pages from the system) and a good part of a small one.
    struct Scratch {
        StringIds strings;
        std::vector<std::pair<std::string_view, std::int32_t>> libraries;
        std::vector<std::pair<const ClassDescription*, std::int32_t>> classes;
        std::vector<Queued> queue;
        std::size_t lastSize = 0;
    };
    static Scratch& ThreadScratch();

    explicit GraphWriter(Scratch& scratch);

    std::int32_t LookUpObject();
    std::pair<std::int32_t, bool> LookUpString(std::string_view text);
    void RequireLibrary(std::string_view library);
    std::int32_t LibraryId(std::string_view library) const;
    void WriteLength(std::size_t length);
    // Counts member or item slots against the decoder's budget.
    void ChargeSlots(std::size_t count);
    // The depth of an object nested in the record being written.
    std::uint32_t NestedDepth() const;

    Scratch& scratch_;
    ByteWriter out_;
    std::int32_t counter_ = 1;
    bool previousIsString_ = false;
    std::string_view previousText_;
    std::int32_t previousId_ = 0;
    StringIds& strings_;
    std::vector<std::pair<std::string_view, std::int32_t>>& libraries_;
    std::vector<std::pair<const ClassDescription*, std::int32_t>>& classes_;
    std::vector<Queued>& queue_;
    std::uint32_t depth_ = 1;  // of the record being written; the root is at 1
    std::size_t slotsLeft_ = DecodeLimits::kMaxSlots;
    std::size_t textLeft_ = DecodeLimits::kMaxTextBytes;
};

}  // namespace nrbf
