/*
 * Keeps the hashed side of the index, for ids the direct table does not cover, and empties both
 * tables between streams. An id is probed linearly from a seeded hash until its own entry or a
 * free one turns up. That search ends because an insertion grows the table before more than half
 * of it would be in use.
 */
#include "platform/serialization/IdIndex.h"

#include <algorithm>
#include <random>

namespace nrbf {
namespace {

std::uint64_t ProcessSeed() {
    static const std::uint64_t seed = [] {
        std::random_device device;
        return std::uint64_t{device()} << 32 | device();
    }();
    return seed;
}

}  // namespace

IdIndex::IdIndex(std::size_t denseIds) : dense_(denseIds + 1, 0), hashed_(kInitialHashed), seed_(ProcessSeed()) {}

void IdIndex::Reset(std::size_t denseIds) {
    dense_.assign(denseIds + 1, 0);
    // As in StringIds::Clear: a table grown for a large stream is not emptied again for small ones.
    if (hashed_.size() > kInitialHashed && used_ * 8 < hashed_.size()) std::vector<Entry>(kInitialHashed).swap(hashed_);
    else if (used_ != 0) std::fill(hashed_.begin(), hashed_.end(), Entry{});
    used_ = 0;
}

bool IdIndex::InsertHashed(std::int32_t id, std::uint32_t record) {
    // With 64 entries the 33rd id grows the table first, as 33 * 2 exceeds 64.
    if ((used_ + 1) * 2 > hashed_.size()) Grow();
    Entry& entry = hashed_[Probe(id)];
    if (entry.id == id) return false;
    entry = {id, record};
    ++used_;
    return true;
}

void IdIndex::Assign(std::int32_t id, std::uint32_t record) {
    if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) {
        dense_[static_cast<std::size_t>(id)] = record + 1;
        return;
    }
    if ((used_ + 1) * 2 > hashed_.size()) Grow();
    Entry& entry = hashed_[Probe(id)];
    if (entry.id != id) ++used_;
    entry = {id, record};
}

std::uint32_t IdIndex::FindHashed(std::int32_t id) const {
    // Id 0 marks free entries, so Probe would stop at one and the comparison below would take it
    // for a match.
    if (id == 0) return kAbsent;
    const Entry& entry = hashed_[Probe(id)];
    return entry.id == id ? entry.record : kAbsent;
}

std::size_t IdIndex::Probe(std::int32_t id) const {
    std::uint64_t h = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) ^ seed_) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    const std::size_t mask = hashed_.size() - 1;
    std::size_t i = static_cast<std::size_t>(h) & mask;
    while (hashed_[i].id != 0 && hashed_[i].id != id) i = (i + 1) & mask;
    return i;
}

// Doubling keeps the size a power of two, which the mask in Probe relies on. The swap comes before
// the loop since Probe searches hashed_.
void IdIndex::Grow() {
    std::vector<Entry> old(hashed_.size() * 2);
    old.swap(hashed_);
    for (const Entry& entry : old)
        if (entry.id != 0) hashed_[Probe(entry.id)] = entry;
}

}  // namespace nrbf
