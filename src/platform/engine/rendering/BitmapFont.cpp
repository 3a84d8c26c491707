/*
 * Turns a font written as text into one picture with a frame for each glyph, then looks up glyphs
 * and measures text with it. Parse collects and checks all rows first and draws them afterwards.
 * glyphIndex_ maps an ASCII code to a position that is the same in the collected glyphs and in
 * frames_, so both must keep the order of the text.
 */
#include "platform/engine/rendering/BitmapFont.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/engine/rendering/RenderingError.h"

namespace engine {

namespace {

// Holds a glyph's rows until the whole text is read, because the sheet's width is known only then.
struct GlyphRows {
    char character;
    std::vector<std::string> rows;
};

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::Parse(std::string_view text, const std::string& where) {
    std::unique_ptr<BitmapFont> font(new BitmapFont);
    // Index 0 is a real glyph, so -1 has to mark the characters without one.
    font->glyphIndex_.fill(-1);
    std::vector<GlyphRows> glyphs;
    int lineNumber = 0;
    // Always throws, so the code after each check can rely on what was checked.
    auto fail = [&](const std::string& message) { throw RenderingError(where + ":" + std::to_string(lineNumber) + ": " + message); };
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == ';') continue;
        if (line.starts_with("height ")) {
            std::size_t used = 0;
            int height = 0;
            try {
                // stoi stops at the first character that is not part of the number. For "height
                // 7px" it uses 1 character, and 7 + 1 differs from the line's 10, so the line is
                // refused.
                height = std::stoi(line.substr(7), &used);
            } catch (const std::exception&) {
                // No number, or one too large for an int, ends in the same message as a bad
                // height.
                used = 0;
            }
            if (used == 0 || 7 + used != line.size() || height < 1 || height > 64) fail("height is a whole number in 1..64");
            if (font->height_ != 0) fail("height is given twice");
            font->height_ = height;
        } else if (line.starts_with("glyph ")) {
            if (font->height_ == 0) fail("height comes before the first glyph");
            const std::string name = line.substr(6);
            // An empty or longer name becomes '\0', which the next check refuses.
            const char c = name == "space" ? ' ' : name.size() == 1 ? name[0] : '\0';
            if (c <= ' ' && name != "space") fail("'" + name + "' is not one printable character or \"space\"");
            // Where char is signed, such bytes are negative and already refused above; this
            // catches them where it is unsigned. Either way the index below stays within the
            // array's 128 entries.
            if (static_cast<unsigned char>(c) >= 128) fail("only ASCII characters have glyphs");
            if (font->glyphIndex_[static_cast<unsigned char>(c)] >= 0) fail("a second glyph for '" + name + "'");
            font->glyphIndex_[static_cast<unsigned char>(c)] = static_cast<int>(glyphs.size());
            glyphs.push_back({c, {}});
        } else {
            if (glyphs.empty()) fail("expected 'height N' or 'glyph C', got '" + line + "'");
            GlyphRows& glyph = glyphs.back();
            if (static_cast<int>(glyph.rows.size()) == font->height_) fail("more rows than the height");
            if (line.find_first_not_of(".#") != std::string::npos) fail("a glyph row holds only '.' and '#'");
            if (!glyph.rows.empty() && line.size() != glyph.rows.front().size()) fail("rows of one glyph have one width");
            // Blank lines are skipped above, so a stored row is at least one pixel wide.
            glyph.rows.push_back(line);
        }
        // The new glyph is already in the list, so the one it completes is second from the end.
        // The last glyph has no successor and is checked after the loop.
        if (!glyphs.empty() && line.starts_with("glyph ") && glyphs.size() > 1 &&
            static_cast<int>(glyphs[glyphs.size() - 2].rows.size()) != font->height_)
            fail("the glyph before has fewer rows than the height");
    }
    if (glyphs.empty()) fail("no glyphs");
    if (static_cast<int>(glyphs.back().rows.size()) != font->height_) fail("the last glyph has fewer rows than the height");

    // All glyphs side by side on one sheet, white ink, so a text colour is a tint.
    int sheetWidth = 0;
    // The height is at least 1 and every glyph has that many rows, so each has a first row.
    for (const GlyphRows& g : glyphs) sheetWidth += static_cast<int>(g.rows.front().size());
    font->sheet_ = Image(sheetWidth, font->height_);
    int x = 0;
    for (const GlyphRows& g : glyphs) {
        const int width = static_cast<int>(g.rows.front().size());
        for (int y = 0; y < font->height_; ++y)
            for (int i = 0; i < width; ++i)
                if (g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(i)] == '#')
                    font->sheet_.set(x + i, y, PackRgba(255, 255, 255));
        // Glyphs 5 and 3 pixels wide get frames at x = 0 and x = 5 on a sheet 8 wide.
        font->frames_.emplace_back(font->sheet_, x, 0, width, font->height_, 0.f, 1.f, 1.f);
        x += width;
    }
    return font;
}

std::unique_ptr<BitmapFont> BitmapFont::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RenderingError(file.string() + ": cannot open the file");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, file.string());
}

const SpriteFrame* BitmapFont::Glyph(char c) const {
    const auto code = static_cast<unsigned char>(c);
    // The cast turns a negative char into 128 or more, which would be past the end of the array.
    if (code >= 128) return nullptr;
    int index = glyphIndex_[code];
    if (index < 0 && std::islower(code)) index = glyphIndex_[static_cast<unsigned char>(std::toupper(code))];
    return index < 0 ? nullptr : &frames_[static_cast<std::size_t>(index)];
}

// Each drawn glyph adds its width and one pixel of gap, and the last gap is taken off: two glyphs
// 5 wide measure 6 + 6 - 1 = 11. Text with no drawable character measures 0.
int BitmapFont::MeasureWidth(std::string_view text) const {
    int width = 0;
    for (const char c : text)
        if (const SpriteFrame* glyph = Glyph(c)) width += glyph->width() + 1;
    return width > 0 ? width - 1 : 0;
}

}  // namespace engine
