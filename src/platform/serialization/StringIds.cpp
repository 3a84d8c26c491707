#include "platform/serialization/StringIds.h"

#include <algorithm>

namespace nrbf {

// Room for 16 strings before the first growth: a save file of a few levels holds fewer.
StringIds::StringIds() : slots_(32) { texts_.reserve(16); }

void StringIds::Clear() {
    if (texts_.empty()) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    texts_.clear();
}

void StringIds::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.text == kFree) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].text != kFree) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace nrbf
