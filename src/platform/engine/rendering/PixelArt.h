#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/rendering/Image.h"

namespace engine {

// Pictures kept as text, so that art can be reviewed and merged like code:
//
//   ; a comment
//   colour k 1b1f2b        one character, then RRGGBB or RRGGBBAA in hexadecimal
//   colour o f08030ff
//   pixels                 every line after this one is a row of pixels, all of one length
//   ..kk..
//   .kook.
//
// '.' is transparent unless given a colour.
class PixelArt {
public:
    // Throws RenderingError naming `where` and the line of the fault.
    static Image Parse(std::string_view text, const std::string& where);
    static Image LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
