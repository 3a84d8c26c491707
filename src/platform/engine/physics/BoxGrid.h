#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Assert.h"

namespace engine {

// Boxes that rarely move, each with what it stands for, bucketed in a uniform grid so that a box
// finds the ones it overlaps by looking in the few cells it covers. The cells are about as large
// as the boxes, and there are at most a few per box whatever the spread; a box that would cover
// many cells is kept aside and checked by every query.
template <class Item>
class BoxGrid {
public:
    struct Entry {
        b2AABB box;
        Item item;
    };

    void Build(std::vector<Entry> entries) {
        entries_ = std::move(entries);
        cellStart_.clear();
        cellEntries_.clear();
        oversized_.clear();
        columns_ = rows_ = 0;
        if (entries_.empty()) return;
        b2AABB bounds = entries_.front().box;
        std::vector<float> extents;
        extents.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            bounds.Combine(entry.box);
            extents.push_back(std::max(entry.box.upperBound.x - entry.box.lowerBound.x, entry.box.upperBound.y - entry.box.lowerBound.y));
        }
        // The median, so that a few very large boxes do not make every cell large.
        std::nth_element(extents.begin(), extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2), extents.end());
        const double typicalExtent = extents[extents.size() / 2];
        const double width = std::max(double{bounds.upperBound.x} - bounds.lowerBound.x, 1e-3);
        const double height = std::max(double{bounds.upperBound.y} - bounds.lowerBound.y, 1e-3);
        const double cellsAllowed = kCellsPerEntry * static_cast<double>(entries_.size()) + 16;
        double cell = std::max(typicalExtent, 1e-3);
        if (std::ceil(width / cell) * std::ceil(height / cell) > cellsAllowed) cell = std::sqrt(width * height / cellsAllowed) * 1.01;
        while (std::ceil(width / cell) * std::ceil(height / cell) > cellsAllowed) cell *= 1.25;
        origin_ = bounds.lowerBound;
        far_ = bounds.upperBound;
        inverseCell_ = static_cast<float>(1.0 / cell);
        columns_ = static_cast<int>(std::ceil(width / cell));
        rows_ = static_cast<int>(std::ceil(height / cell));

        // Two passes: count each cell's entries, then place them, so each cell's are side by side.
        std::vector<Cells> covered;
        covered.reserve(entries_.size());
        for (const Entry& entry : entries_) covered.push_back(CellsOf(entry.box));
        auto forEachCell = [&](const Cells& cells, auto&& visit) {
            for (int row = cells.firstRow; row <= cells.lastRow; ++row)
                for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) visit(CellIndex(column, row));
        };
        cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            if (covered[i].count() > kMaxCellsPerEntry) oversized_.push_back(i);
            else forEachCell(covered[i], [&](std::size_t cellIndex) { ++cellStart_[cellIndex + 1]; });
        }
        for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
        cellEntries_.resize(cellStart_.back());
        std::vector<std::uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
        for (std::uint32_t i = 0; i < entries_.size(); ++i)
            if (covered[i].count() <= kMaxCellsPerEntry)
                forEachCell(covered[i], [&](std::size_t cellIndex) { cellEntries_[filled[cellIndex]++] = i; });
    }

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    // Calls `visit(const Entry&)` once for each entry whose box overlaps `box` (touching counts).
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit) const {
        for (std::uint32_t i : oversized_)
            if (b2TestOverlap(box, entries_[i].box)) visit(entries_[i]);
        if (columns_ == 0 || box.upperBound.x < origin_.x || box.upperBound.y < origin_.y || box.lowerBound.x > far_.x ||
            box.lowerBound.y > far_.y)
            return;
        const Cells cells = CellsOf(box);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                const std::size_t cellIndex = CellIndex(column, row);
                for (std::uint32_t k = cellStart_[cellIndex]; k < cellStart_[cellIndex + 1]; ++k) {
                    const Entry& entry = entries_[cellEntries_[k]];
                    if (!b2TestOverlap(box, entry.box)) continue;
                    // An entry in several cells is visited from one: the cell where the two
                    // boxes' overlap begins.
                    const b2Vec2 start(std::max(box.lowerBound.x, entry.box.lowerBound.x),
                                       std::max(box.lowerBound.y, entry.box.lowerBound.y));
                    if (Column(start.x) == column && Row(start.y) == row) visit(entry);
                }
            }
        }
    }

private:
    static constexpr double kCellsPerEntry = 4;
    static constexpr long kMaxCellsPerEntry = 16;

    struct Cells {
        int firstColumn, lastColumn, firstRow, lastRow;
        [[nodiscard]] long count() const { return long{lastColumn - firstColumn + 1} * (lastRow - firstRow + 1); }
    };

    // The cell along one axis holding `at`, the grid's edge cells taking what lies beyond them.
    static int CellAlong(float at, float origin, float inverseCell, int cells) {
        const float cell = std::floor((at - origin) * inverseCell);
        return static_cast<int>(std::clamp(cell, 0.f, static_cast<float>(cells - 1)));
    }
    [[nodiscard]] int Column(float x) const { return CellAlong(x, origin_.x, inverseCell_, columns_); }
    [[nodiscard]] int Row(float y) const { return CellAlong(y, origin_.y, inverseCell_, rows_); }
    [[nodiscard]] Cells CellsOf(const b2AABB& box) const {
        return {Column(box.lowerBound.x), Column(box.upperBound.x), Row(box.lowerBound.y), Row(box.upperBound.y)};
    }
    [[nodiscard]] std::size_t CellIndex(int column, int row) const {
        BX_ASSERT(column >= 0 && column < columns_ && row >= 0 && row < rows_, "cells are clamped to the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    std::vector<Entry> entries_;
    b2Vec2 origin_{0.f, 0.f};
    b2Vec2 far_{0.f, 0.f};
    float inverseCell_ = 1.f;
    int columns_ = 0;
    int rows_ = 0;
    // Cell c's entries are cellEntries_[cellStart_[c] .. cellStart_[c + 1]), by index in entries_.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellEntries_;
    std::vector<std::uint32_t> oversized_;
};

}  // namespace engine
