/*
 * Turns world-space debug shapes into blended pixels on an image. Paint takes the shapes in order,
 * so later ones blend over earlier ones, and sends each through the camera view to screen
 * coordinates. Boxes become horizontal and vertical runs, lines are clipped and then stepped pixel
 * by pixel, and labels go to the font drawer. The run and plot helpers do the final bounds checks
 * before touching a row.
 */
#include "platform/engine/debug/DebugShapePainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/PixelSpans.h"
#include "platform/engine/rendering/PixelText.h"

namespace engine {

namespace {

// A screen coordinate far outside the screen becomes one just outside it, so lines still clip.
int ToPixel(float v, int limit) {
    // NaN would pass through the clamp, and rounding it to an integer has no meaningful result.
    if (!std::isfinite(v)) return -1;
    // Clamping comes before rounding so the value fits an int: with a limit of 480, 10000 becomes
    // 480 and -500 becomes -1.
    return static_cast<int>(std::lround(std::clamp(v, -1.f, static_cast<float>(limit))));
}

// Both ends are included; a run that is empty after clipping draws nothing.
void HorizontalLine(Image& target, int y, int x0, int x1, Rgba colour) {
    if (y < 0 || y >= target.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, target.width() - 1);
    for (int x = x0; x <= x1; ++x) PixelSpans::Blend(target.row(y) + x, &colour, 1);
}

void VerticalLine(Image& target, int x, int y0, int y1, Rgba colour) {
    if (x < 0 || x >= target.width()) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, target.height() - 1);
    for (int y = y0; y <= y1; ++y) PixelSpans::Blend(target.row(y) + x, &colour, 1);
}

void Plot(Image& target, int x, int y, Rgba colour) {
    if (x >= 0 && x < target.width() && y >= 0 && y < target.height()) PixelSpans::Blend(target.row(y) + x, &colour, 1);
}

// Cuts the segment to the part inside [low, high] on both axes (Liang-Barsky); false when none is.
bool ClipSegment(Vector2& from, Vector2& to, Vector2 low, Vector2 high) {
    // Fractions of the way along the segment, 0 at `from` and 1 at `to`; each of the four edges
    // can only narrow this range.
    float enter = 0.f, leave = 1.f;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {from.x - low.x, high.x - from.x, from.y - low.y, high.y - from.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it has no crossing: it is wholly outside when
        // q is negative, and otherwise the edge sets no bound.
        if (p[i] == 0.f) {
            if (q[i] < 0.f) return false;
            continue;
        }
        const float t = q[i] / p[i];
        // A negative p means the segment heads inward across this edge, a positive one outward.
        // From x = -11 to x = 9 with low.x = -1, p is -20 and q is -10, so the segment enters at
        // 0.5.
        if (p[i] < 0.f) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    // `to` is computed first because both formulas need the original `from`.
    to = {from.x + leave * dx, from.y + leave * dy};
    from = {from.x + enter * dx, from.y + enter * dy};
    return true;
}

// One pixel wide, end pixels included, each pixel blended once (Bresenham). Clipped to just
// outside the target first, so a line of any length costs at most a screen's width and height.
void PaintLine(Image& target, Vector2 from, Vector2 to, Rgba colour) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return;
    const Vector2 low{-1.f, -1.f}, high{static_cast<float>(target.width()) + 1.f, static_cast<float>(target.height()) + 1.f};
    if (!ClipSegment(from, to, low, high)) return;
    int x = static_cast<int>(std::floor(from.x)), y = static_cast<int>(std::floor(from.y));
    const int endX = static_cast<int>(std::floor(to.x)), endY = static_cast<int>(std::floor(to.y));
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx is 3,
    // dy is -1 and the error starts at 2; the pixels are (0, 0), (1, 0), (2, 1) and (3, 1). Both
    // tests in the loop use the same doubled error, which lets one step move diagonally.
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
    for (int error = dx + dy;;) {
        Plot(target, x, y, colour);
        if (x == endX && y == endY) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// A box outlined, or filled when solid; the far edges are the last pixels inside it.
void PaintBox(Image& target, const CameraView& view, const DebugShape& shape, bool solid) {
    // World y grows upwards, so the top edge is the centre plus half the height.
    const Vector2 topLeft = view.WorldToScreen({shape.center.x - shape.size.x / 2.f, shape.center.y + shape.size.y / 2.f});
    const Vector2 bottomRight = view.WorldToScreen({shape.center.x + shape.size.x / 2.f, shape.center.y - shape.size.y / 2.f});
    const int left = ToPixel(topLeft.x, target.width()), top = ToPixel(topLeft.y, target.height());
    // Far edges are exclusive: edges at 10 and 20 cover pixels 10 to 19. A box whose opposite
    // edges round to the same pixel is therefore empty and is not drawn.
    const int right = ToPixel(bottomRight.x, target.width()) - 1, bottom = ToPixel(bottomRight.y, target.height()) - 1;
    if (right < left || bottom < top) return;
    const Rgba colour = ToRgba(shape.color);
    if (solid) {
        for (int y = top; y <= bottom; ++y) HorizontalLine(target, y, left, right, colour);
        return;
    }
    HorizontalLine(target, top, left, right, colour);
    if (bottom != top) HorizontalLine(target, bottom, left, right, colour);
    // The sides skip the top and bottom rows, and the tests for equal edges skip a repeated row or
    // column. A pixel blended twice would look denser in a translucent colour.
    VerticalLine(target, left, top + 1, bottom - 1, colour);
    if (right != left) VerticalLine(target, right, top + 1, bottom - 1, colour);
}

}  // namespace

void DebugShapePainter::Paint(Image& target, const CameraView& view, std::span<const DebugShape> shapes, const BitmapFont* font) {
    std::optional<PixelText> text;
    if (font) text.emplace(*font);
    for (const DebugShape& shape : shapes) {
        switch (shape.kind) {
            case DebugShapeKind::WireBox:
                PaintBox(target, view, shape, false);
                break;
            case DebugShapeKind::SolidBox:
                PaintBox(target, view, shape, true);
                break;
            case DebugShapeKind::Line:
                PaintLine(target, view.WorldToScreen({shape.center.x, shape.center.y}),
                          view.WorldToScreen({shape.center.x + shape.size.x, shape.center.y + shape.size.y}), ToRgba(shape.color));
                break;
            case DebugShapeKind::Label:
                if (text) {
                    const Vector2 at = view.WorldToScreen({shape.center.x, shape.center.y});
                    // The bound keeps the rounded coordinates well within an int before they reach
                    // the text drawer.
                    if (std::isfinite(at.x) && std::isfinite(at.y) && std::abs(at.x) < 1e6f && std::abs(at.y) < 1e6f)
                        text->DrawCentredAbove(target, shape.text, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                                               ToRgba(shape.color));
                }
                break;
        }
    }
}

}  // namespace engine
