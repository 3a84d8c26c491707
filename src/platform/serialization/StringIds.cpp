#include "platform/serialization/StringIds.h"

namespace nrbf {

// Room for 512 strings before the first growth, more than most save files hold.
StringIds::StringIds() : entries_(1024) {}

void StringIds::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    const std::size_t mask = entries_.size() - 1;
    for (const Entry& entry : old) {
        if (entry.id == 0) continue;
        std::size_t i = static_cast<std::size_t>(entry.hash) & mask;
        while (entries_[i].id != 0) i = (i + 1) & mask;
        entries_[i] = entry;
    }
}

}  // namespace nrbf
