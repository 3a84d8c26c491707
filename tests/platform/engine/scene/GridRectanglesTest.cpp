/*
 * Checks the splitting of a grid's filled cells into rectangles, on drawn shapes with a known
 * count and on random grids. Grid turns text rows into the row-by-row list of cells that Cover
 * takes with a column count. ExpectExactCover then counts how often the rectangles touch each
 * cell, which catches gaps, overlaps and spill into empty cells together.
 */
#include "platform/engine/scene/GridRectangles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace engine {
namespace {

// Rows are joined end to end, so they need equal lengths for a cell's index to be row x columns +
// column.
std::vector<bool> Grid(const std::vector<std::string>& rows) {
    std::vector<bool> cells;
    for (const std::string& row : rows)
        for (char c : row) cells.push_back(c == '#');
    return cells;
}

// Every filled cell lies in exactly one rectangle, and no rectangle holds an empty cell.
void ExpectExactCover(const std::vector<bool>& filled, int columns, const std::vector<GridRectangle>& rectangles) {
    std::vector<int> covered(filled.size(), 0);
    for (const GridRectangle& r : rectangles) {
        // A rectangle without area would add nothing to the counts and go unnoticed, so it is
        // refused here.
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        for (int row = r.row; row < r.row + r.height; ++row)
            for (int column = r.column; column < r.column + r.width; ++column)
                ++covered[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
    }
    for (std::size_t i = 0; i < filled.size(); ++i) EXPECT_EQ(covered[i], filled[i] ? 1 : 0) << "cell " << i;
}

TEST(GridRectanglesTest, ShapesTakeAsFewRectanglesAsTheyAllow) {
    struct Case {
        const char* shape;
        std::vector<std::string> rows;
        std::size_t rectangles;
    };
    // The stair needs 4: take the top cell of each column, and a rectangle around two of them
    // would also hold an empty cell. The frame needs 4 because its hole leaves four separate
    // sides.
    const Case cases[] = {
        {"empty", {"...", "..."}, 0},
        {"a block", {"####", "####", "####"}, 1},
        {"an L", {"#...", "#...", "####"}, 2},
        {"a stair", {"...#", "..##", ".###", "####"}, 4},
        {"a frame", {"####", "#..#", "####"}, 4},
        {"a floor with a pit", {"##..##"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::vector<bool> filled = Grid(c.rows);
        const int columns = static_cast<int>(c.rows[0].size());
        const auto rectangles = GridRectangles::Cover(filled, columns);
        EXPECT_EQ(rectangles.size(), c.rectangles);
        ExpectExactCover(filled, columns, rectangles);
    }
}

TEST(GridRectanglesTest, AnyGridIsCoveredExactly) {
    // The fixed seed gives the same 200 grids on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Sides run from 1 to 12, which includes single cells, rows and columns.
        const int columns = 1 + static_cast<int>(random() % 12), rows = 1 + static_cast<int>(random() % 12);
        std::vector<bool> filled(static_cast<std::size_t>(columns * rows));
        // About two cells in three are filled, which leaves holes and ragged edges.
        for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = random() % 3 != 0;
        ExpectExactCover(filled, columns, GridRectangles::Cover(filled, columns));
    }
}

}  // namespace
}  // namespace engine
