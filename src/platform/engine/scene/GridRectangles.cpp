/*
 * Covers a grid with rectangles by scanning a working copy of the cells and clearing those each
 * rectangle takes, so a cell is used once and the caller's grid stays unchanged.
 */
#include "platform/engine/scene/GridRectangles.h"

#include <cstddef>

#include "platform/engine/core/Assert.h"

namespace engine {

std::vector<GridRectangle> GridRectangles::Cover(const std::vector<bool>& filled, int columns) {
    std::vector<GridRectangle> rectangles;
    if (columns <= 0 || filled.empty()) return rectangles;
    const int rows = static_cast<int>(filled.size() / static_cast<std::size_t>(columns));
    BX_ASSERT(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) == filled.size(), "a grid holds whole rows");
    std::vector<bool> open = filled;
    const auto at = [columns](int column, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!open[at(column, row)]) continue;
            // With rows 110 and 111, the run at the top left is 2 wide and extends to height 2,
            // giving {0, 0, 2, 2}. The cell left over gives {2, 1, 1, 1}.
            int width = 1;
            while (column + width < columns && open[at(column + width, row)]) ++width;
            int height = 1;
            for (bool whole = true; whole && row + height < rows;) {
                // One missing cell ends the growth, because a row is added only as a whole.
                for (int c = column; c < column + width && whole; ++c) whole = open[at(c, row + height)];
                if (whole) ++height;
            }
            for (int r = row; r < row + height; ++r)
                for (int c = column; c < column + width; ++c) open[at(c, r)] = false;
            rectangles.push_back({column, row, width, height});
        }
    }
    return rectangles;
}

}  // namespace engine
