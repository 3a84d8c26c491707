#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/engine/physics/BoxGrid.h"

namespace engine {
namespace {

using Grid = BoxGrid<int>;

b2AABB Box(float x, float y, float width, float height) {
    b2AABB box;
    box.lowerBound.Set(x, y);
    box.upperBound.Set(x + width, y + height);
    return box;
}

std::vector<int> Found(const Grid& grid, const b2AABB& box) {
    std::vector<int> found;
    grid.Query(box, [&](const Grid::Entry& entry) { found.push_back(entry.item); });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int> OneByOne(const std::vector<Grid::Entry>& entries, const b2AABB& box) {
    std::vector<int> found;
    for (const Grid::Entry& entry : entries)
        if (b2TestOverlap(entry.box, box)) found.push_back(entry.item);
    return found;
}

// Layouts that stress the grid: scattered boxes, a lattice whose boxes share edges, boxes that
// only touch the queries, a few boxes spanning the level beside many small ones, boxes all on
// one line, a single box. Every query finds exactly the boxes it overlaps, each once, including
// queries reaching past the grid's edges and queries far outside it.
TEST(BoxGridTest, AQueryFindsExactlyTheBoxesItOverlapsEachOnce) {
    std::mt19937 random(7);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Layout {
        const char* name;
        std::vector<Grid::Entry> entries;
        float queryWidth;
    };
    std::vector<Layout> layouts;
    {
        Layout scattered{"scattered", {}, 2};
        for (int i = 0; i < 300; ++i)
            scattered.entries.push_back({Box(uniform(0, 100), uniform(0, 20), uniform(0.1f, 6), uniform(0.1f, 6)), i});
        layouts.push_back(scattered);
    }
    {
        Layout lattice{"lattice with shared edges", {}, 4};
        for (int i = 0; i < 100; ++i)
            lattice.entries.push_back({Box(static_cast<float>(i % 10) * 4, static_cast<float>(i - i % 10) * 0.4f, 4, 4), i});
        layouts.push_back(lattice);
    }
    {
        Layout wide{"a few boxes spanning the level", {}, 1};
        for (int i = 0; i < 3; ++i) wide.entries.push_back({Box(-500, static_cast<float>(i) * 3, 1000, 1), i});
        for (int i = 3; i < 200; ++i) wide.entries.push_back({Box(uniform(0, 50), uniform(0, 10), 0.5f, 0.5f), i});
        layouts.push_back(wide);
    }
    {
        Layout line{"all on one line", {}, 1};
        for (int i = 0; i < 100; ++i) line.entries.push_back({Box(static_cast<float>(i) * 1.5f, 2, 1, 0), i});
        layouts.push_back(line);
    }
    layouts.push_back({"a single box", {{Box(3, 3, 2, 2), 0}}, 1});

    for (const Layout& layout : layouts) {
        Grid grid;
        grid.Build(layout.entries);
        b2AABB all = layout.entries.front().box;
        for (const Grid::Entry& entry : layout.entries) all.Combine(entry.box);
        int hits = 0;
        for (int q = 0; q < 2000; ++q) {
            b2AABB query;
            if (q < 40) {
                // Touching a box's corner from outside.
                const b2AABB& target = layout.entries[static_cast<std::size_t>(q) % layout.entries.size()].box;
                query = Box(target.upperBound.x, target.upperBound.y, layout.queryWidth, layout.queryWidth);
            } else {
                // Reaching past the edges by up to a fifth of the spread (at least a box's width).
                const float margin =
                    std::max(0.2f * std::max(all.upperBound.x - all.lowerBound.x, all.upperBound.y - all.lowerBound.y), 2.f);
                query = Box(uniform(all.lowerBound.x - margin, all.upperBound.x + margin),
                            uniform(all.lowerBound.y - margin, all.upperBound.y + margin), uniform(0, layout.queryWidth),
                            uniform(0, layout.queryWidth));
            }
            const std::vector<int> expected = OneByOne(layout.entries, query);
            ASSERT_EQ(Found(grid, query), expected) << layout.name << ", query " << q;
            hits += expected.empty() ? 0 : 1;
        }
        EXPECT_GT(hits, 40) << layout.name << ": too few queries met a box to show anything";
    }

    Grid empty;
    empty.Build({});
    EXPECT_TRUE(Found(empty, Box(0, 0, 10, 10)).empty());
}

}  // namespace
}  // namespace engine
