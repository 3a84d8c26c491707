#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rendering/Image.h"

// The text source of one atlas: a palette and any number of named sprites, each drawn as rows of
// palette characters, in the pixel-art format of engine::PixelArt:
//
//   ; a comment
//   pixelsPerUnit 16          optional, 16 when left out
//   tiles 16 16 8             optional: a tileset of 16x16 cells, 8 a row; every sprite is one
//                             cell, numbered from 0 in file order
//   colour k 1b1f2b           one character, then RRGGBB or RRGGBBAA; '.' is transparent
//   sprite idle0 0.5 0        a sprite's name, then its pivot (0 0 is the bottom left, 0.5 0
//   ..kk..                    when left out); rows follow, lines without a space in them
//   .kkkk.
//
// A colour must be given before the sprites that use it.
struct SpriteSheet {
    struct Sprite {
        std::string name;
        float pivotX = 0.5f;
        float pivotY = 0.f;
        engine::Image pixels;
        int line = 0;
    };
    struct Tiles {
        int width = 0;
        int height = 0;
        int columns = 0;
    };

    float pixelsPerUnit = 16.f;
    std::optional<Tiles> tiles;
    std::vector<Sprite> sprites;

    // Throws AssetSourceError naming `where` and the line of the fault.
    static SpriteSheet Parse(std::string_view text, const std::string& where);
};
