#pragma once

#include <filesystem>

// Builds the files of one text source into a folder: sprites/NAME.sheet gives NAME.png and
// NAME.atlas.json, audio/NAME.sound gives NAME.wav. A source that cannot be built throws
// AssetSourceError naming the file and line, and leaves the folder as it was.
class AssetBuild {
public:
    static void Sheet(const std::filesystem::path& source, const std::filesystem::path& folder);
    static void Sound(const std::filesystem::path& source, const std::filesystem::path& folder);
};
