#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/Graph.h"

namespace nrbf {

// The class parts of class records (name, members, their types and libraries) that the one-pass
// reader read before on this thread, by their bytes. A save file's few classes are described byte
// for byte alike in every file, and reading them again was most of the cost of a small file.
//
// What ClassInfoReader::Read makes of the bytes depends on the bytes alone, but for whether the
// libraries they name are defined in the stream at hand; so a cached class is used only when its
// bytes come next and each of its libraries is defined, and only parts that were read without
// fault are kept.
class ClassInfoCache {
public:
    struct Known {
        bool systemClass;
        std::string bytes;  // from the class name to the end of the class part
        // Offsets in the stream are relative to the start of `bytes`; firstMember is unused.
        Graph::ClassLayout layout;
        std::vector<Graph::Member> members;
        std::vector<std::int32_t> libraries;  // ids the part names, each needing a library record
        // What StreamingReader::Bind and MatchingMembers found for this class, by type.
        struct Bound {
            const void* type;
            std::vector<std::uint32_t> expectedOf;
            bool asExpected;
        };
        std::vector<Bound> bound;
        std::vector<std::pair<const void*, std::size_t>> matching;  // by the expected members' address
    };

    // The known class part that `rest` (the stream from the class name on) begins with.
    Known* Find(bool systemClass, std::string_view rest) {
        for (Known& known : known_)
            if (known.systemClass == systemClass && rest.starts_with(known.bytes)) return &known;
        return nullptr;
    }

    ClassInfoCache() { known_.reserve(kMaxClasses); }  // so that a Known stays where it is

    // Keeps the class part that was read from `bytes`, which began at stream offset `start`,
    // while there is room; nothing when there is none.
    Known* Add(bool systemClass, std::string_view bytes, std::size_t start, const Graph::ClassLayout& layout, const Graph::Member* members);

    static ClassInfoCache& ForThisThread();

private:
    // Bounds what a stream of many classes can make the cache hold.
    static constexpr std::size_t kMaxClasses = 16;
    static constexpr std::size_t kMaxBytes = 4096;
    static constexpr std::size_t kMaxTypesPerClass = 8;

public:
    static bool HasRoomFor(const std::vector<Known::Bound>& bound) { return bound.size() < kMaxTypesPerClass; }
    static bool HasRoomFor(const std::vector<std::pair<const void*, std::size_t>>& matching) { return matching.size() < kMaxTypesPerClass; }

private:
    std::vector<Known> known_;
};

}  // namespace nrbf
