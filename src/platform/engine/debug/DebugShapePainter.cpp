#include "platform/engine/debug/DebugShapePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/PixelSpans.h"

namespace engine {

namespace {

// A screen coordinate far outside the screen becomes one just outside it, so lines still clip.
int ToPixel(float v, int limit) {
    if (!std::isfinite(v)) return -1;
    return static_cast<int>(std::lround(std::clamp(v, -1.f, static_cast<float>(limit))));
}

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

}  // namespace

void DebugShapePainter::Paint(Image& target, const CameraView& view, std::span<const DebugShape> shapes) {
    for (const DebugShape& shape : shapes) {
        const Vector2 topLeft = view.WorldToScreen({shape.center.x - shape.size.x / 2.f, shape.center.y + shape.size.y / 2.f});
        const Vector2 bottomRight = view.WorldToScreen({shape.center.x + shape.size.x / 2.f, shape.center.y - shape.size.y / 2.f});
        const int left = ToPixel(topLeft.x, target.width()), top = ToPixel(topLeft.y, target.height());
        // The far edges are the last pixels inside the box.
        const int right = ToPixel(bottomRight.x, target.width()) - 1, bottom = ToPixel(bottomRight.y, target.height()) - 1;
        if (right < left || bottom < top) continue;
        const Rgba colour = ToRgba(shape.color);
        if (shape.kind == DebugShapeKind::SolidBox) {
            for (int y = top; y <= bottom; ++y) HorizontalLine(target, y, left, right, colour);
            continue;
        }
        HorizontalLine(target, top, left, right, colour);
        if (bottom != top) HorizontalLine(target, bottom, left, right, colour);
        VerticalLine(target, left, top + 1, bottom - 1, colour);
        if (right != left) VerticalLine(target, right, top + 1, bottom - 1, colour);
    }
}

}  // namespace engine
