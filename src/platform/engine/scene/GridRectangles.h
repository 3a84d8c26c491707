#pragma once

#include <vector>

namespace engine {

// A rectangle of grid cells: its top-left cell and its size in cells, rows counted from the top.
struct GridRectangle {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    bool operator==(const GridRectangle&) const = default;
};

// Covers the filled cells of a grid with axis-aligned rectangles that do not overlap. Greedy:
// from the first filled cell not yet covered (rows top to bottom, each left to right) it takes
// the longest run along the row, then adds the rows below for as long as the whole run is filled
// there. L-shapes, stairs and solid blocks come out in as few rectangles as they allow; a shape
// needing a cleverer cut may get a few more.
class GridRectangles {
public:
    // `filled` holds `columns` cells per row, whole rows.
    static std::vector<GridRectangle> Cover(const std::vector<bool>& filled, int columns);
};

}  // namespace engine
