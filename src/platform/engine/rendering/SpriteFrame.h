#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/rendering/Image.h"

namespace engine {

// A stretch of one row of a sprite whose pixels are all opaque or all partly transparent; fully
// transparent pixels belong to no run, so drawing skips them.
struct SpriteRun {
    std::uint16_t start = 0;
    std::uint16_t length = 0;
    bool opaque = false;
};

// One picture cut from an atlas: its rectangle, its pivot (the point placed at the object's
// position, 0..1 from the bottom-left corner) and how many of its pixels make one world unit.
// Its rows are split into runs once, when it is made, and a mirrored copy is kept for drawing it
// flipped along x.
class SpriteFrame {
public:
    SpriteFrame(const Image& atlas, int x, int y, int width, int height, float pivotX, float pivotY, float pixelsPerUnit);

    int width() const { return width_; }
    int height() const { return height_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Rgba* row(int y) const { return atlas_->row(y_ + y) + x_; }
    // Row y right to left.
    const Rgba* mirroredRow(int y) const { return mirrored_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    std::span<const SpriteRun> runs(int y) const {
        return {runs_.data() + rowStarts_[static_cast<std::size_t>(y)], runs_.data() + rowStarts_[static_cast<std::size_t>(y) + 1]};
    }
    bool fullyOpaque() const { return fullyOpaque_; }

private:
    const Image* atlas_;
    int x_, y_, width_, height_;
    float pivotX_, pivotY_, pixelsPerUnit_;
    std::vector<SpriteRun> runs_;
    std::vector<std::uint32_t> rowStarts_;
    std::vector<Rgba> mirrored_;
    bool fullyOpaque_ = true;
};

}  // namespace engine
