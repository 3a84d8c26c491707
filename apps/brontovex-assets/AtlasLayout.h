#pragma once

#include <string>
#include <vector>

#include "SpriteSheet.h"
#include "platform/engine/rendering/Image.h"

// Where each sprite of a sheet sits in its atlas picture, and the two files of the atlas: the
// picture and the JSON file that engine::SpriteAtlas reads. Sprites go left to right in file order,
// in rows as tall as their tallest sprite, a new row when the next would pass kRowWidth pixels
// (or the widest sprite, when wider); a tileset is a grid of its cells, cell i at row i / columns.
class AtlasLayout {
public:
    static constexpr int kRowWidth = 256;

    struct Placement {
        int x = 0;
        int y = 0;
    };

    explicit AtlasLayout(const SpriteSheet& sheet);

    const std::vector<Placement>& placements() const { return placements_; }
    const engine::Image& picture() const { return picture_; }
    // The atlas file naming `pictureFile` (a name beside it), each sprite by its rect and pivot.
    std::string AtlasJson(const std::string& pictureFile) const;

private:
    const SpriteSheet& sheet_;
    std::vector<Placement> placements_;
    engine::Image picture_;
};
