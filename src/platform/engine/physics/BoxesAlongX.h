#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

// Boxes, each with what it stands for, kept in the order of their left edges, so that one sweep
// along x finds which boxes of two lists overlap. A side-scrolling level spreads its colliders
// along x, so few share an x range; and bodies move a little from one frame to the next, so the
// order mostly holds and sorting again costs about one pass.
template <class Item>
class BoxesAlongX {
public:
    struct Entry {
        b2AABB box;
        Item item;
    };

    // A box that overlaps nothing and sorts last: for an entry that is out of the sweep for now.
    static b2AABB Absent() {
        constexpr float kFar = std::numeric_limits<float>::max();
        b2AABB box;
        box.lowerBound.Set(kFar, kFar);
        box.upperBound.Set(-kFar, -kFar);
        return box;
    }

    [[nodiscard]] std::vector<Entry>& entries() { return entries_; }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    // Restores the order after boxes changed. Insertion sort takes one pass over a list in order
    // and little more over one nearly so; a list far out of order (a level's bodies all placed
    // anew) goes to std::sort instead of taking quadratic time.
    void Sort() {
        auto before = [](const Entry& a, const Entry& b) { return a.box.lowerBound.x < b.box.lowerBound.x; };
        const std::size_t shiftBudget = 8 * entries_.size();
        std::size_t shifts = 0;
        for (std::size_t i = 1; i < entries_.size(); ++i) {
            const Entry moving = entries_[i];
            std::size_t k = i;
            for (; k > 0 && before(moving, entries_[k - 1]) && shifts < shiftBudget; --k, ++shifts) entries_[k] = entries_[k - 1];
            entries_[k] = moving;
            if (shifts >= shiftBudget) {
                std::sort(entries_.begin(), entries_.end(), before);
                return;
            }
        }
    }

private:
    std::vector<Entry> entries_;
};

// Calls `found(a, b)` once for each entry a of `as` and b of `bs` whose boxes overlap (touching
// counts). Both lists must be sorted. The work grows with the lists and with the pairs that
// overlap along x, not with the product of the lists' lengths.
template <class A, class B, class Found>
void ForEachOverlap(const BoxesAlongX<A>& as, const BoxesAlongX<B>& bs, Found&& found) {
    const auto& a = as.entries();
    const auto& b = bs.entries();
    auto overlapAlongY = [](const b2AABB& p, const b2AABB& q) {
        return p.lowerBound.y <= q.upperBound.y && q.lowerBound.y <= p.upperBound.y;
    };
    // Each pair is found from the entry whose box starts first, among the entries of the other
    // list that start before it ends.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].box.lowerBound.x <= b[j].box.lowerBound.x) {
            for (std::size_t k = j; k < b.size() && b[k].box.lowerBound.x <= a[i].box.upperBound.x; ++k)
                if (overlapAlongY(a[i].box, b[k].box)) found(a[i], b[k]);
            ++i;
        } else {
            for (std::size_t k = i; k < a.size() && a[k].box.lowerBound.x <= b[j].box.upperBound.x; ++k)
                if (overlapAlongY(a[k].box, b[j].box)) found(a[k], b[j]);
            ++j;
        }
    }
}

}  // namespace engine
