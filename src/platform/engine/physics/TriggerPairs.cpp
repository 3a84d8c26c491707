/*
 * Tracks which trigger pairs are in contact, from physics overlaps and from pairs that scripts
 * enter themselves. Update merges a step's overlaps into the list and reports the differences,
 * while the script calls edit the same list by binary search. All of them rely on pairs_ being
 * sorted by Before and holding each key once.
 */
#include "platform/engine/physics/TriggerPairs.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// A handle as one number that sorts as (index, generation) does.
std::uint64_t Packed(ObjectHandle handle) { return std::uint64_t{handle.index} << 32 | handle.generation; }

// A function object rather than a function, so that the sort inlines it.
struct KeyOrder {
    bool operator()(const TriggerPairs::Key& a, const TriggerPairs::Key& b) const {
        const std::uint64_t a1 = Packed(a.first);
        const std::uint64_t b1 = Packed(b.first);
        return a1 < b1 || (a1 == b1 && Packed(a.second) < Packed(b.second));
    }
};
constexpr KeyOrder Before;

}  // namespace

TriggerPairs::Changes TriggerPairs::Update(std::vector<Key>& overlapping) {
    std::sort(overlapping.begin(), overlapping.end(), Before);
    // The merge takes each key once; a repeated one would be reported as entered a second time.
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    Changes changes;
    next_.clear();
    auto old = pairs_.begin();
    auto now = overlapping.begin();
    while (old != pairs_.end() || now != overlapping.end()) {
        // With old keys 1, 3 and new keys 2, 3, key 1 exits, 2 enters and 3 stays without an
        // event.
        if (now == overlapping.end() || (old != pairs_.end() && Before(old->key, *now))) {
            // Nothing overlaps here, so only a scripted pair is carried over, its flag intact.
            if (old->scripted) next_.push_back(*old);
            else changes.exited.push_back(old->key);
            ++old;
        } else if (old == pairs_.end() || Before(*now, old->key)) {
            next_.push_back({*now, false});
            changes.entered.push_back(*now);
            ++now;
        } else {
            // Overlapping for real now: from here on the bodies' separation ends it.
            next_.push_back({*now, false});
            ++old;
            ++now;
        }
    }
    pairs_.swap(next_);
    return changes;
}

std::vector<TriggerPairs::Pair>::iterator TriggerPairs::Find(const Key& key) {
    return std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& pair, const Key& k) { return Before(pair.key, k); });
}

bool TriggerPairs::ScriptEnter(const Key& key) {
    auto it = Find(key);
    if (it != pairs_.end() && it->key == key) {
        // Marking a pair that already overlaps lasts only until the next Update that finds it
        // overlapping, which clears the flag.
        it->scripted = true;
        return false;
    }
    // Find returned the first key not before this one, so inserting there keeps the order.
    pairs_.insert(it, {key, true});
    return true;
}

void TriggerPairs::ScriptExit(const Key& key) {
    auto it = Find(key);
    if (it != pairs_.end() && it->key == key) pairs_.erase(it);
}

}  // namespace engine
