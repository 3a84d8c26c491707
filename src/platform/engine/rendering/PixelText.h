#pragma once

#include <string_view>

#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteDrawer.h"

namespace engine {

// One line of tool text (debug labels, messages) drawn pixel for pixel with a dark shadow one
// pixel down and right, so that it reads over any picture.
class PixelText {
public:
    explicit PixelText(const BitmapFont& font) : font_(font) {}

    // The line's top-left corner at (left, top).
    void Draw(Image& target, std::string_view text, int left, int top, Rgba colour);
    // Centred on x, its bottom row at `bottom`.
    void DrawCentredAbove(Image& target, std::string_view text, int x, int bottom, Rgba colour);
    int Width(std::string_view text) const { return font_.MeasureWidth(text); }
    int height() const { return font_.height(); }

private:
    void DrawRun(Image& target, std::string_view text, int left, int top, Rgba colour);

    const BitmapFont& font_;
    SpriteDrawer drawer_;
};

}  // namespace engine
