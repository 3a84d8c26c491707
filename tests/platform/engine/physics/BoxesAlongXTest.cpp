/*
 * Compares a sweep over two lists of boxes, ordered by left edge, with a plain check of every
 * pair. Both ways produce pairs of item numbers, which are sorted so that the order of discovery
 * doesn't matter. The sweep needs both lists sorted first, and the second test checks that sorting
 * again after the boxes have moved restores the order without losing entries. Random layouts use
 * fixed seeds, so each run tests the same boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "platform/engine/physics/BoxesAlongX.h"

namespace engine {
namespace {

using Boxes = BoxesAlongX<int>;
using Pairs = std::vector<std::pair<int, int>>;

// Takes the lower corner and the size; Box2D itself stores the two opposite corners.
b2AABB Box(float x, float y, float width, float height) {
    b2AABB box;
    box.lowerBound.Set(x, y);
    box.upperBound.Set(x + width, y + height);
    return box;
}

// Sorts both lists in place before sweeping, which is why they aren't const. A pair reported twice
// stays twice in the result and so fails the comparison.
Pairs Swept(Boxes& a, Boxes& b) {
    a.Sort();
    b.Sort();
    Pairs found;
    ForEachOverlap(a, b, [&](const Boxes::Entry& p, const Boxes::Entry& q) { found.emplace_back(p.item, q.item); });
    std::sort(found.begin(), found.end());
    return found;
}

// The reference answer, which needs no order in the lists. b2TestOverlap counts boxes that merely
// touch as overlapping, so the sweep must do so too.
Pairs OneByOne(const Boxes& a, const Boxes& b) {
    Pairs found;
    for (const Boxes::Entry& p : a.entries())
        for (const Boxes::Entry& q : b.entries())
            if (b2TestOverlap(p.box, q.box)) found.emplace_back(p.item, q.item);
    std::sort(found.begin(), found.end());
    return found;
}

// Layouts that stress the sweep: scattered boxes, a grid whose columns share their left edges,
// boxes that only touch, one box as wide as all the others, and entries out of the sweep.
TEST(BoxesAlongXTest, TheSweepFindsExactlyThePairsThatOverlapEachOnce) {
    std::mt19937 random(7);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Layout {
        const char* name;
        // A plain function pointer, which only lambdas without captures convert to. That is why
        // the random source is passed in as an argument instead of being captured.
        void (*fill)(Boxes&, Boxes&, decltype(uniform)&);
    };
    const Layout layouts[] = {
        {"scattered",
         [](Boxes& a, Boxes& b, decltype(uniform)& u) {
             for (int i = 0; i < 150; ++i) a.entries().push_back({Box(u(0, 100), u(0, 20), u(0.1f, 6), u(0.1f, 6)), i});
             for (int i = 0; i < 300; ++i) b.entries().push_back({Box(u(0, 100), u(0, 20), u(0.1f, 2), u(0.1f, 2)), i});
         }},
        {"grid with shared edges",
         [](Boxes& a, Boxes& b, decltype(uniform)&) {
             // Ten columns and ten rows, 4 units apart: box 37 is in column 7, at x = 28, and at y
             // = 30 * 0.4 = 12. All boxes of a column have the same left edge, so the sort meets
             // many ties.
             for (int i = 0; i < 100; ++i)
                 a.entries().push_back({Box(static_cast<float>(i % 10) * 4, static_cast<float>(i - i % 10) * 0.4f, 4, 4), i});
             for (int i = 0; i < 400; ++i)
                 b.entries().push_back({Box(static_cast<float>(i % 20) * 2, static_cast<float>(i - i % 20) * 0.1f, 1, 1), i});
         }},
        {"touching only",
         [](Boxes& a, Boxes& b, decltype(uniform)&) {
             // Box 3 here ends at the corner (7, 1), exactly where box 3 of the other list begins.
             // That one also touches box 4 here at (8, 1), so the layout has 20 + 19 = 39 pairs,
             // none of which share any area.
             for (int i = 0; i < 20; ++i) a.entries().push_back({Box(static_cast<float>(i) * 2, 0, 1, 1), i});
             for (int i = 0; i < 20; ++i) b.entries().push_back({Box(static_cast<float>(i) * 2 + 1, 1, 1, 1), i});
         }},
        {"one wide box and some absent",
         [](Boxes& a, Boxes& b, decltype(uniform)& u) {
             // This box starts left of all the others and reaches past them, so the sweep has to
             // keep it as a candidate to the very end.
             a.entries().push_back({Box(-1000, 5, 2000, 1), 0});
             for (int i = 1; i < 50; ++i) a.entries().push_back({Box(u(0, 50), u(0, 10), 1, 1), i});
             for (int i = 0; i < 100; ++i)
                 b.entries().push_back({i % 7 == 0 ? Boxes::Absent() : Box(u(0, 50), u(0, 10), u(0.1f, 3), u(0.1f, 3)), i});
         }},
    };
    for (const Layout& layout : layouts) {
        Boxes a;
        Boxes b;
        layout.fill(a, b, uniform);
        // Computed before the sweep reorders the lists. Pairs name items rather than positions, so
        // the later sorting doesn't affect the comparison.
        const Pairs expected = OneByOne(a, b);
        // Guards against a layout without any overlap, for which a sweep that finds nothing would
        // pass.
        EXPECT_FALSE(expected.empty()) << layout.name;
        EXPECT_EQ(Swept(a, b), expected) << layout.name;
        // The same lists the other way round find the same pairs.
        Pairs reversed = Swept(b, a);
        // Turns each pair back to the first order of lists. The pairs were sorted by the other
        // list's items, so they need sorting again afterwards.
        for (auto& [p, q] : reversed) std::swap(p, q);
        std::sort(reversed.begin(), reversed.end());
        EXPECT_EQ(reversed, expected) << layout.name << ", lists swapped";
    }
}

TEST(BoxesAlongXTest, SortingAgainAfterMovesKeepsTheLeftEdgesInOrder) {
    std::mt19937 random(11);
    struct Case {
        const char* name;
        float largestMove;
    };
    // A little (bodies between two frames) and a lot (every body placed anew).
    for (const Case c : {Case{"small moves", 0.5f}, Case{"everything moved", 1000.f}}) {
        Boxes boxes;
        std::uniform_real_distribution<float> place(0, 1000);
        for (int i = 0; i < 2000; ++i) boxes.entries().push_back({Box(place(random), 0, 1, 1), i});
        boxes.Sort();
        std::uniform_real_distribution<float> move(-c.largestMove, c.largestMove);
        for (Boxes::Entry& entry : boxes.entries()) {
            // Both edges move by the same amount, which keeps the width and disturbs only the
            // order of the left edges.
            const float dx = move(random);
            entry.box.lowerBound.x += dx;
            entry.box.upperBound.x += dx;
        }
        boxes.Sort();
        const auto& entries = boxes.entries();
        EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const Boxes::Entry& a, const Boxes::Entry& b) {
            return a.box.lowerBound.x < b.box.lowerBound.x;
        })) << c.name;
        std::vector<int> items;
        items.reserve(entries.size());
        for (const Boxes::Entry& entry : entries) items.push_back(entry.item);
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items.size(), 2000u) << c.name;
        // Equal items are neighbours after the sort, so this finds any duplicate. With 2000
        // entries and no duplicate, each original item is present exactly once.
        EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end()) << c.name << ": an entry lost or doubled";
    }
}

}  // namespace
}  // namespace engine
