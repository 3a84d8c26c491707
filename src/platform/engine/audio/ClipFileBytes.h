#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/RegularFile.h"

namespace engine {

// The whole of a sound file, refused with Error (naming the file) when it cannot be read, is not a
// regular file or has more than maxBytes.
template <class Error>
std::vector<std::uint8_t> ReadClipFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    try {
        const std::string bytes = RegularFile::Read(file, static_cast<std::size_t>(maxBytes), "sound file");
        return {bytes.begin(), bytes.end()};
    } catch (const FileReadError& e) {
        throw Error(file.string() + ": cannot be read (" + e.reason() + ")");
    }
}

}  // namespace engine
