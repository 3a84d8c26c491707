#include "platform/serialization/StringIds.h"

#include <algorithm>

namespace nrbf {

StringIds::StringIds() : slots_(kInitialSlots) { texts_.reserve(kInitialSlots / 2); }

void StringIds::Clear() {
    if (texts_.empty()) return;
    // Room for what the last use held, so that a table grown for a large file is not emptied
    // again and again for small ones: emptying costs no more than filling did.
    std::size_t wanted = kInitialSlots;
    while ((texts_.size() + 1) * 2 > wanted) wanted *= 2;
    if (slots_.size() > 2 * wanted) std::vector<Slot>(wanted).swap(slots_);
    else std::fill(slots_.begin(), slots_.end(), Slot{});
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
