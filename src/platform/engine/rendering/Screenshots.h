#pragma once

#include <filesystem>

#include "platform/engine/rendering/Image.h"

namespace engine {

// Frames kept as PNG files in the "screenshots" folder of the persistent data folder, numbered
// screenshot-0001.png, -0002.png, ... Each takes the first free number and claims its file
// before writing, so an earlier screenshot is never overwritten.
class Screenshots {
public:
    static std::filesystem::path Folder();
    // Returns the file written; throws RenderingError naming the file when it cannot be written.
    static std::filesystem::path Save(const Image& frame);
};

}  // namespace engine
