/*
 * Stores class layouts together with the bytes they were read from, one cache per thread and so
 * without locks. Text positions are rebased from the stream to the start of those bytes, which
 * makes an entry independent of where the class stood in its stream.
 */
#include "platform/serialization/ClassInfoCache.h"

namespace nrbf {
namespace {

// With start at 100, a name at offset 120 moves to 20; text must not begin before start, or the
// unsigned subtraction wraps.
Graph::Text Shifted(Graph::Text text, std::size_t start) { return {static_cast<std::uint32_t>(text.offset - start), text.length}; }

}  // namespace

ClassInfoCache::Known* ClassInfoCache::Add(bool systemClass, std::string_view bytes, std::size_t start, const Graph::ClassLayout& layout,
                                           const Graph::Member* members) {
    // A full cache evicts nothing: the new class is turned down with null, as is one with too many
    // bytes.
    if (known_.size() == kMaxClasses || bytes.size() > kMaxBytes) return nullptr;
    Known known{systemClass, std::string(bytes), layout, {}, {}, {}, {}};
    known.layout.name = Shifted(layout.name, start);
    // The class's own library id comes first, then one for each Class member in member order,
    // repeats included.
    if (!systemClass) known.libraries.push_back(layout.libraryId);
    for (std::uint32_t i = 0; i < layout.memberCount; ++i) {
        Graph::Member member = members[i];
        member.name = Shifted(member.name, start);
        if (member.type.binaryType == BinaryType::Class || member.type.binaryType == BinaryType::SystemClass)
            member.type.className = Shifted(member.type.className, start);
        if (member.type.binaryType == BinaryType::Class) known.libraries.push_back(member.type.libraryId);
        known.members.push_back(member);
    }
    known_.push_back(std::move(known));
    return &known_.back();
}

ClassInfoCache& ClassInfoCache::ForThisThread() {
    thread_local ClassInfoCache cache;
    return cache;
}

}  // namespace nrbf
