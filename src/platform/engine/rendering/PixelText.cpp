/*
 * Lays out a line of text from left to right in two runs, the black shadow first so that the
 * coloured run covers it where they overlap. Characters without a glyph are skipped and take no
 * room; the others advance by their width plus one pixel.
 */
#include "platform/engine/rendering/PixelText.h"

namespace engine {

void PixelText::Draw(Image& target, std::string_view text, int left, int top, Rgba colour) {
    DrawRun(target, text, left + 1, top + 1, PackRgba(0, 0, 0, 255));
    DrawRun(target, text, left, top, colour);
}

void PixelText::DrawCentredAbove(Image& target, std::string_view text, int x, int bottom, Rgba colour) {
    // The + 1 makes `bottom` the last row covered: with a height of 7 and a bottom of 20, the rows
    // are 14 to 20.
    Draw(target, text, x - Width(text) / 2, bottom - font_.height() + 1, colour);
}

void PixelText::DrawRun(Image& target, std::string_view text, int left, int top, Rgba colour) {
    const SpriteDrawOptions options{1.f, false, false, colour};
    for (const char c : text) {
        const SpriteFrame* glyph = font_.Glyph(c);
        if (!glyph) continue;
        drawer_.DrawAt(target, *glyph, left, top, options);
        left += glyph->width() + 1;
    }
}

}  // namespace engine
