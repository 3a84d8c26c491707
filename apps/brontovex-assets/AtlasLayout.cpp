/*
 * Packs the sprites of a parsed sheet into one picture and describes the result as JSON. The
 * constructor does all the placing first, by grid or by rows, which also settles the picture's
 * size, and then copies the pixels across. AtlasJson later reads the same placements, so placement
 * i, sprite i and the i-th JSON entry must stay in step.
 */
#include "AtlasLayout.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>

namespace {

std::string Number(float value) {
    std::array<char, 32> buffer{};
    // to_chars ignores the locale and writes the shortest text that reads back as the same float,
    // so 0.5 gives "0.5" and 16 gives "16".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    assert(result.ec == std::errc() && "a float fits in 32 characters");
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

AtlasLayout::AtlasLayout(const SpriteSheet& sheet) : sheet_(sheet) {
    int width = 0, height = 0;
    if (sheet.tiles) {
        const auto& tiles = *sheet.tiles;
        const int count = static_cast<int>(sheet.sprites.size());
        for (int i = 0; i < count; ++i) placements_.push_back({(i % tiles.columns) * tiles.width, (i / tiles.columns) * tiles.height});
        width = tiles.columns * tiles.width;
        // Rounds up to whole rows: 10 tiles in 8 columns give (10 + 7) / 8 = 2 rows, and tile 9
        // sits at column 1, row 1.
        height = (count + tiles.columns - 1) / tiles.columns * tiles.height;
    } else {
        int rowWidth = kRowWidth;
        // With the limit at least as wide as the widest sprite, a sprite at x = 0 fits and no
        // empty row is started.
        for (const auto& sprite : sheet.sprites) rowWidth = std::max(rowWidth, sprite.pixels.width());
        int x = 0, y = 0, rowHeight = 0;
        for (const auto& sprite : sheet.sprites) {
            // Three sprites 100 wide: the third would end at 300, past 256, so it starts a new row
            // and the picture is 200 wide.
            if (x + sprite.pixels.width() > rowWidth) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            placements_.push_back({x, y});
            x += sprite.pixels.width();
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, sprite.pixels.height());
        }
        height = y + rowHeight;
    }
    picture_ = engine::Image(width, height);
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const engine::Image& pixels = sheet.sprites[i].pixels;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) picture_.set(placements_[i].x + x, placements_[i].y + y, pixels.at(x, y));
    }
}

std::string AtlasLayout::AtlasJson(const std::string& pictureFile) const {
    std::string json = "{\n  \"image\": \"" + pictureFile + "\",\n  \"pixelsPerUnit\": " + Number(sheet_.pixelsPerUnit) + ",\n";
    if (sheet_.tiles)
        json += "  \"grid\": { \"size\": [" + std::to_string(sheet_.tiles->width) + ", " + std::to_string(sheet_.tiles->height) + "] },\n";
    json += "  \"sprites\": {";
    for (std::size_t i = 0; i < sheet_.sprites.size(); ++i) {
        const auto& sprite = sheet_.sprites[i];
        // The separator goes before each entry, so no comma trails the last one. Names need no
        // escaping, as SpriteSheet::Parse admits only a-z, 0-9 and '_'.
        json += std::string(i == 0 ? "\n" : ",\n") + "    \"" + sprite.name + "\": { \"rect\": [" + std::to_string(placements_[i].x) +
                ", " + std::to_string(placements_[i].y) + ", " + std::to_string(sprite.pixels.width()) + ", " +
                std::to_string(sprite.pixels.height()) + "], \"pivot\": [" + Number(sprite.pivotX) + ", " + Number(sprite.pivotY) + "] }";
    }
    json += "\n  }\n}\n";
    return json;
}
