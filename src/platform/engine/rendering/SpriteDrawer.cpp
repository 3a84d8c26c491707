/*
 * Draws a sprite frame by copying or blending its pixels into the target image. Draw turns a pivot
 * position into a top-left corner, then passes to DrawAt at scale 1 or to DrawScaled at other
 * positive scales. DrawAt works on the runs SpriteFrame prepared, while DrawScaled looks up a
 * source pixel for each target pixel. Tinted rows go through the scratch buffer `tinted_`, so one
 * drawer must not be used by two threads at once.
 */
#include "platform/engine/rendering/SpriteDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/rendering/PixelSpans.h"

namespace engine {

namespace {

constexpr Rgba kWhite = PackRgba(255, 255, 255, 255);

}  // namespace

void SpriteDrawer::Draw(Image& target, const SpriteFrame& frame, float x, float y, const SpriteDrawOptions& options) {
    // Flipping mirrors the sprite about its pivot.
    const float pivotX = options.flipX ? 1.f - frame.pivotX() : frame.pivotX();
    const float pivotY = options.flipY ? 1.f - frame.pivotY() : frame.pivotY();
    const float left = x - pivotX * static_cast<float>(frame.width()) * options.scale;
    // Pivots count up from the bottom but target rows count down, hence `1 - pivotY`. A sprite 16
    // high with pivot 0 starts 16 pixels above y.
    const float top = y - (1.f - pivotY) * static_cast<float>(frame.height()) * options.scale;
    // Bounding the corner keeps the conversions to int below within range.
    if (!std::isfinite(left) || !std::isfinite(top) || std::abs(left) > 1e6f || std::abs(top) > 1e6f) return;
    if (options.scale == 1.f) DrawAt(target, frame, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), options);
    else if (options.scale > 0.f && std::isfinite(options.scale)) DrawScaled(target, frame, std::round(left), std::round(top), options);
}

void SpriteDrawer::DrawAt(Image& target, const SpriteFrame& frame, int left, int top, const SpriteDrawOptions& options) {
    const int width = frame.width();
    if (left >= target.width() || top >= target.height() || left + width <= 0 || top + frame.height() <= 0) return;
    const bool tinted = options.tint != kWhite;
    // A tint with alpha below 255 makes opaque runs partly transparent, so they must then be
    // blended and not copied.
    const bool keepsOpacity = AlphaOf(options.tint) == 255;
    if (tinted) tinted_.resize(static_cast<std::size_t>(width));

    // Clips in sprite rows: with `top` at -3, drawing starts at row 3.
    const int firstRow = std::max(0, -top), lastRow = std::min(frame.height(), target.height() - top);
    for (int r = firstRow; r < lastRow; ++r) {
        const int sourceRow = options.flipY ? frame.height() - 1 - r : r;
        const Rgba* source = options.flipX ? frame.mirroredRow(sourceRow) : frame.row(sourceRow);
        Rgba* destination = target.row(top + r);
        for (const SpriteRun& run : frame.runs(sourceRow)) {
            // Runs are stored for the unflipped row, so a flip moves them: in a row 10 wide, a run
            // at 2 of length 3 starts at 10 - 2 - 3 = 5.
            int start = options.flipX ? width - run.start - run.length : run.start;
            int end = start + run.length;
            start = std::max(start, -left);
            end = std::min(end, target.width() - left);
            if (start >= end) continue;
            const Rgba* pixels = source + start;
            const int count = end - start;
            if (tinted) {
                PixelSpans::Tint(tinted_.data(), pixels, count, options.tint);
                pixels = tinted_.data();
            }
            if (run.opaque && keepsOpacity) std::memcpy(destination + left + start, pixels, static_cast<std::size_t>(count) * sizeof(Rgba));
            else PixelSpans::Blend(destination + left + start, pixels, count);
        }
    }
}

void SpriteDrawer::DrawScaled(Image& target, const SpriteFrame& frame, float left, float top, const SpriteDrawOptions& options) {
    const float scale = options.scale;
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
    const int x1 = static_cast<int>(std::lround(left + static_cast<float>(frame.width()) * scale));
    const int y1 = static_cast<int>(std::lround(top + static_cast<float>(frame.height()) * scale));
    for (int ty = std::max(0, y0); ty < std::min(target.height(), y1); ++ty) {
        // Samples at the pixel's centre: at scale 2, row 3 reads 3.5 / 2 = 1.75, so row 1. The
        // clamp matters when the size was rounded up: 3 rows at scale 0.5 make 2, and the second
        // would read 1.5 / 0.5 = 3.
        int sy = std::min(frame.height() - 1, static_cast<int>((static_cast<float>(ty - y0) + 0.5f) / scale));
        if (options.flipY) sy = frame.height() - 1 - sy;
        const Rgba* source = frame.row(sy);
        Rgba* destination = target.row(ty);
        for (int tx = std::max(0, x0); tx < std::min(target.width(), x1); ++tx) {
            int sx = std::min(frame.width() - 1, static_cast<int>((static_cast<float>(tx - x0) + 0.5f) / scale));
            if (options.flipX) sx = frame.width() - 1 - sx;
            Rgba pixel = source[sx];
            // Tints the local copy; the atlas's pixels stay as they are.
            if (options.tint != kWhite) PixelSpans::Tint(&pixel, source + sx, 1, options.tint);
            if (AlphaOf(pixel) == 255) destination[tx] = pixel;
            else if (AlphaOf(pixel) != 0) PixelSpans::Blend(destination + tx, &pixel, 1);
        }
    }
}

}  // namespace engine
