#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteFrame.h"

namespace engine {

// A picture cut into named sprites, described by a JSON file beside it:
//
//   { "image": "hero.pix",            a PNG file or a pixel-art text source, relative to this file
//     "pixelsPerUnit": 16,
//     "sprites": { "idle0": { "rect": [x, y, w, h], "pivot": [0.5, 0] } },
//     "grid": { "size": [16, 16], "pivot": [0, 1] } }     optional: cells 0, 1, ... row by row
//
// Everything is checked when the file loads; a fault names the file and the entry.
class SpriteAtlas {
public:
    static std::unique_ptr<SpriteAtlas> Load(const std::filesystem::path& file);

    // Cells laid out as a Tiled tileset lays them: `columns` to a row, `margin` pixels in from
    // the picture's edges and `spacing` pixels between cells; each cell's pivot its top-left.
    struct TileGrid {
        int tileWidth = 16;
        int tileHeight = 16;
        int columns = 1;
        int count = 0;
        int margin = 0;
        int spacing = 0;
    };
    // Throws RenderingError naming the picture when it cannot be read or the cells do not fit it.
    static std::unique_ptr<SpriteAtlas> FromTileGrid(const std::filesystem::path& picture, const TileGrid& grid, float pixelsPerUnit);
    // A picture as atlases read it: a PNG file, or a pixel-art text source.
    static Image LoadPicture(const std::filesystem::path& file);

    // nullptr when there is no sprite of that name.
    const SpriteFrame* Find(const std::string& name) const;
    // nullptr when the atlas has no grid or the cell is outside it.
    const SpriteFrame* Cell(int index) const;
    int cellCount() const { return static_cast<int>(cells_.size()); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Image& image() const { return image_; }

private:
    SpriteAtlas() = default;

    Image image_;
    float pixelsPerUnit_ = 16.f;
    std::map<std::string, SpriteFrame, std::less<>> sprites_;
    std::vector<SpriteFrame> cells_;
};

}  // namespace engine
