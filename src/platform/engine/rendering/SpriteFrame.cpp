/*
 * Scans a frame's pixels once, on construction, into the runs and mirrored rows that SpriteDrawer
 * reads. Unflipped pixels stay in the atlas image, reached by pointer, so that image must outlive
 * the frame and not change afterwards.
 */
#include "platform/engine/rendering/SpriteFrame.h"

#include <cassert>

#include "platform/engine/rendering/PixelSpans.h"

namespace engine {

SpriteFrame::SpriteFrame(const Image& atlas, int x, int y, int width, int height, float pivotX, float pivotY, float pixelsPerUnit)
    : atlas_(&atlas), x_(x), y_(y), width_(width), height_(height), pivotX_(pivotX), pivotY_(pivotY), pixelsPerUnit_(pixelsPerUnit) {
    assert(x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= atlas.width() && y + height <= atlas.height() &&
           "a frame lies inside its atlas (checked when the atlas loads)");
    assert(width <= 0xffff && "run offsets fit 16 bits");
    rowStarts_.reserve(static_cast<std::size_t>(height) + 1);
    mirrored_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Row y's runs lie between `rowStarts_[y]` and `rowStarts_[y + 1]`; a fully transparent
        // row has two equal entries.
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const Rgba* pixels = this->row(row);
        PixelSpans::Reverse(mirrored_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width), pixels, width);
        int i = 0;
        while (i < width) {
            const std::uint8_t alpha = AlphaOf(pixels[i]);
            if (alpha == 0) {
                ++i;
                continue;
            }
            // Alphas 0, 255, 255, 128 give an opaque run at 1 of length 2 and a blended one at 3
            // of length 1.
            const bool opaque = alpha == 255;
            const int start = i;
            while (i < width && AlphaOf(pixels[i]) != 0 && (AlphaOf(pixels[i]) == 255) == opaque) ++i;
            runs_.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(i - start), opaque});
        }
        // The count is tested first, so back() is not called on an empty list.
        if (runs_.size() - rowStarts_.back() != 1 || !runs_.back().opaque || runs_.back().length != width) fullyOpaque_ = false;
    }
    // The closing entry gives the last row its end.
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

}  // namespace engine
