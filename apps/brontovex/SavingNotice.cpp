/*
 * Draws a message over the bottom of a finished frame as one or two centred lines. Draw splits the
 * notice at its first ": ", has Shown fit the parts to the font and width, then blends a strip and
 * writes the text on it. It changes the frame in place, so it has to run after the game's own
 * drawing.
 */
#include "SavingNotice.h"

#include <algorithm>
#include <vector>

#include "platform/engine/rendering/PixelSpans.h"
#include "platform/engine/rendering/PixelText.h"

namespace brontovex {

namespace {

constexpr int kPadding = 3;
constexpr int kLineGap = 2;

// In capitals, which the font draws for every letter; what it lacks shows as '?'; cut with "..."
// to `width` pixels.
std::string Shown(const std::string& text, const engine::BitmapFont& font, int width) {
    std::string shown;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        shown += (c == ' ' || font.Glyph(c)) ? c : '?';
    }
    if (font.MeasureWidth(shown) <= width) return shown;
    while (!shown.empty() && font.MeasureWidth(shown + "...") > width) shown.pop_back();
    // When not even one letter fits beside the dots, the result is "..." alone.
    return shown + "...";
}

}  // namespace

void SavingNotice::Draw(engine::Image& frame, const engine::BitmapFont& font, const std::string& notice) {
    if (notice.empty()) return;
    const std::size_t colon = notice.find(": ");
    std::vector<std::string> lines{notice.substr(0, colon)};
    // Without a colon, substr above has already taken the whole notice as a single line.
    if (colon != std::string::npos) lines.push_back(notice.substr(colon + 2));
    const int width = frame.width() - 2 * kPadding;
    for (std::string& line : lines) line = Shown(line, font, width);

    const int lineHeight = font.height() + kLineGap;
    // The gap after the last line is taken off: with a font 7 high, two lines give 6 + 2 * 9 - 2 =
    // 22.
    const int stripHeight = 2 * kPadding + static_cast<int>(lines.size()) * lineHeight - kLineGap;
    const int top = std::max(0, frame.height() - stripHeight);
    const engine::Rgba strip = engine::PackRgba(20, 12, 8, 200);
    for (int y = top; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) engine::PixelSpans::Blend(frame.row(y) + x, &strip, 1);
    engine::PixelText text(font);
    const engine::Rgba colours[] = {engine::PackRgba(255, 200, 90), engine::PackRgba(240, 232, 220)};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int left = (frame.width() - text.Width(lines[i])) / 2;
        text.Draw(frame, lines[i], std::max(0, left), top + kPadding + static_cast<int>(i) * lineHeight,
                  colours[std::min<std::size_t>(i, 1)]);
    }
}

}  // namespace brontovex
