#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteFrame.h"

namespace engine {

// A pixel font kept as text:
//
//   ; a comment
//   height 7               every glyph has this many rows
//   glyph A                the character (or "space"), then its rows; '#' is ink, '.' is not
//   .###.
//   #...#
//   ...
//
// Glyphs may differ in width; the pen advances by the glyph's width and one pixel. A lower-case
// letter without a glyph of its own is drawn with its capital.
class BitmapFont {
public:
    // Throws RenderingError naming `where` and the line of the fault.
    static std::unique_ptr<BitmapFont> Parse(std::string_view text, const std::string& where);
    static std::unique_ptr<BitmapFont> LoadFile(const std::filesystem::path& file);

    int height() const { return height_; }
    // nullptr for a character the font cannot draw.
    const SpriteFrame* Glyph(char c) const;
    // The width in pixels of a line of text, unknown characters counting as nothing.
    int MeasureWidth(std::string_view text) const;

private:
    BitmapFont() = default;

    int height_ = 0;
    Image sheet_;
    std::vector<SpriteFrame> frames_;
    std::array<int, 128> glyphIndex_{};
};

}  // namespace engine
