#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nrbf {

// Object id -> record index for the decoder. Writers number objects from 1 upwards, so ids up to
// a bound index a table directly; any other id goes to open addressing over a hash keyed per
// process, so that a stream cannot choose ids that all collide.
class IdIndex {
public:
    // What Find gives for an id that is not present. (A plain index rather than an optional keeps
    // the result in a register on the decoder's hottest path.)
    static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

    explicit IdIndex(std::size_t denseIds);

    // Empties the index for ids up to a new bound, keeping its room.
    void Reset(std::size_t denseIds);

    // False if the id is already present.
    bool Insert(std::int32_t id, std::uint32_t record) {
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) {
            std::uint32_t& stored = dense_[static_cast<std::size_t>(id)];
            if (stored != 0) return false;
            stored = record + 1;
            return true;
        }
        return InsertHashed(id, record);
    }
    // Inserts or replaces.
    void Assign(std::int32_t id, std::uint32_t record);
    // The record of the id, or kAbsent.
    std::uint32_t Find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) return dense_[static_cast<std::size_t>(id)] - 1;
        return FindHashed(id);
    }

private:
    static constexpr std::size_t kInitialHashed = 64;

    struct Entry {
        std::int32_t id = 0;  // 0 marks a free entry; no record has id 0
        std::uint32_t record = 0;
    };

    bool InsertHashed(std::int32_t id, std::uint32_t record);
    std::uint32_t FindHashed(std::int32_t id) const;
    std::size_t Probe(std::int32_t id) const;
    void Grow();

    std::vector<std::uint32_t> dense_;  // record + 1, or 0 (which minus one is kAbsent)
    std::vector<Entry> hashed_;
    std::size_t used_ = 0;
    std::uint64_t seed_;
};

}  // namespace nrbf
