/*
 * Reads the text of a sprite sheet into named sprites with pixels, pivots and an optional tile
 * grid. The text is first split into lines, each sorted by its shape, and Parse then walks them in
 * order. At a sprite header it gathers the rows directly below, has PixelArt decode them with the
 * colours given so far, and jumps past them. Faults found along the way are thrown at once with a
 * line number counted from 1.
 */
#include "SpriteSheet.h"

#include <charconv>
#include <set>
#include <sstream>

#include "AssetSourceError.h"
#include "platform/engine/rendering/PixelArt.h"
#include "platform/engine/rendering/RenderingError.h"

namespace {

// `index` counts from 0, the message from 1. Being noreturn, it can end a switch case without a
// break.
[[noreturn]] void Fail(const std::string& where, std::size_t index, const std::string& message) {
    throw AssetSourceError(where + ":" + std::to_string(index + 1) + ": " + message);
}

enum class LineKind { Blank, Colour, SpriteHeader, Row, Other };

struct SourceLine {
    std::string text;
    LineKind kind = LineKind::Blank;
};

std::vector<SourceLine> SplitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SourceLine source{line, LineKind::Other};
        // The order of these tests matters. Any line without a space is a row, whatever it spells,
        // so a lone "sprite" is taken as pixels and not as a header. Keywords count only at the
        // very start of a line, so an indented "sprite a" is Other.
        if (line.empty() || line.front() == ';') source.kind = LineKind::Blank;
        else if (line.find(' ') == std::string::npos) source.kind = LineKind::Row;
        else if (line.starts_with("colour ")) source.kind = LineKind::Colour;
        else if (line.starts_with("sprite ")) source.kind = LineKind::SpriteHeader;
        lines.push_back(std::move(source));
    }
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool ParseNumber(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, out);
    // Both tests are needed: from_chars stops happily at the first character it can't use, so
    // "0.5x" would otherwise read as 0.5.
    return error == std::errc() && rest == end;
}

bool ParseWhole(const std::string& word, int& out, int low, int high) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, out);
    // `out` may already hold the parsed number when the range test fails, so callers must not use
    // it after false.
    return error == std::errc() && rest == end && out >= low && out <= high;
}

// Names go into the atlas JSON without escaping, so quotes and backslashes must never get past
// here.
bool IsSpriteName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The pixels of the sprite whose header is line `header`, read by engine::PixelArt from the
// palette lines above it and its own rows, every other line blanked so that PixelArt's messages
// give the line numbers of the whole file.
engine::Image ReadPixels(const std::vector<SourceLine>& lines, std::size_t header, std::size_t end, const std::string& where) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The header gives way to the word that opens the rows in PixelArt's format. Colours below
        // the header are left out, so a sprite can use only those above it.
        if (i == header) text += "pixels";
        else if ((i < header && lines[i].kind == LineKind::Colour) || (i > header && i < end)) text += lines[i].text;
        text += '\n';
    }
    try {
        return engine::PixelArt::Parse(text, where);
    } catch (const engine::RenderingError& e) {
        throw AssetSourceError(e.what());
    }
}

}  // namespace

SpriteSheet SpriteSheet::Parse(std::string_view text, const std::string& where) {
    const std::vector<SourceLine> lines = SplitLines(text);
    SpriteSheet sheet;
    // Names seen so far; a second sprite of the same name would give the atlas JSON two equal
    // keys.
    std::set<std::string> names;
    auto fail = [&](std::size_t index, const std::string& message) { Fail(where, index, message); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        const std::vector<std::string> words = Words(line.text);
        switch (line.kind) {
            case LineKind::Blank:
            case LineKind::Colour:
                continue;  // colours are read with each sprite, by PixelArt
            case LineKind::Row:
                Fail(where, i, "a row of pixels outside a sprite ('sprite NAME' comes first)");
            case LineKind::Other:
                if (words[0] == "pixelsPerUnit" && words.size() == 2) {
                    // The range test is written as a negated "inside" so that NaN, which
                    // from_chars accepts and which fails every comparison, is refused too.
                    if (!ParseNumber(words[1], sheet.pixelsPerUnit) || !(sheet.pixelsPerUnit >= 1.f && sheet.pixelsPerUnit <= 1024.f))
                        fail(i, "pixelsPerUnit is a number in 1..1024, not '" + words[1] + "'");
                } else if (words[0] == "tiles" && words.size() == 4) {
                    Tiles tiles;
                    if (!ParseWhole(words[1], tiles.width, 1, 1024) || !ParseWhole(words[2], tiles.height, 1, 1024) ||
                        !ParseWhole(words[3], tiles.columns, 1, 1024))
                        fail(i, "expected 'tiles WIDTH HEIGHT COLUMNS', each a whole number in 1..1024");
                    // Each sprite is measured against the grid as it is read, so a grid given
                    // later would miss the earlier ones.
                    if (!sheet.sprites.empty()) fail(i, "'tiles' comes before the first sprite");
                    sheet.tiles = tiles;
                } else {
                    fail(
                        i,
                        "expected 'pixelsPerUnit N', 'tiles W H COLUMNS', 'colour C RRGGBB[AA]' or 'sprite NAME [PIVOT_X PIVOT_Y]', got '" +
                            line.text + "'");
                }
                continue;
            case LineKind::SpriteHeader:
                break;
        }
        Sprite sprite;
        // Kept as the line number shown to people, one more than the index.
        sprite.line = static_cast<int>(i + 1);
        if (words.size() != 2 && words.size() != 4) fail(i, "expected 'sprite NAME [PIVOT_X PIVOT_Y]'");
        sprite.name = words[1];
        if (!IsSpriteName(sprite.name)) fail(i, "a sprite name is made of a-z, 0-9 and '_', not '" + sprite.name + "'");
        if (!names.insert(sprite.name).second) fail(i, "a second sprite named '" + sprite.name + "'");
        // With two words the default pivot stays; with four, both numbers must parse and lie in
        // 0..1, which also rules out NaN.
        if (words.size() == 4 && (!ParseNumber(words[2], sprite.pivotX) || !ParseNumber(words[3], sprite.pivotY) ||
                                  !(sprite.pivotX >= 0.f && sprite.pivotX <= 1.f) || !(sprite.pivotY >= 0.f && sprite.pivotY <= 1.f)))
            fail(i, "a pivot is two numbers in 0..1");
        // The rows are the unbroken run below the header, [i + 1, end). A blank line or comment
        // ends the sprite, and a row after it is refused as being outside one.
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind == LineKind::Row) ++end;
        if (end == i + 1) fail(i, "sprite '" + sprite.name + "' has no rows of pixels");
        sprite.pixels = ReadPixels(lines, i, end, where);
        // The atlas places tiles by cell number alone, so a sprite of another size would spill
        // over its neighbours or leave its cell part empty.
        if (sheet.tiles && (sprite.pixels.width() != sheet.tiles->width || sprite.pixels.height() != sheet.tiles->height))
            fail(i, "tile '" + sprite.name + "' is " + std::to_string(sprite.pixels.width()) + "x" +
                        std::to_string(sprite.pixels.height()) + ", the tiles are " + std::to_string(sheet.tiles->width) + "x" +
                        std::to_string(sheet.tiles->height));
        sheet.sprites.push_back(std::move(sprite));
        // The loop's ++i then lands on `end`, the first line after the rows; otherwise the
        // sprite's own rows would be refused as stray ones.
        i = end - 1;
    }
    // The fault belongs to the whole source, so no line is named.
    if (sheet.sprites.empty()) throw AssetSourceError(where + ": no sprites");
    return sheet;
}
