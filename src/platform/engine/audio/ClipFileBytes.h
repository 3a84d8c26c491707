#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// The whole of a sound file, refused with Error (naming the file) when it cannot be read or has
// more than maxBytes.
template <class Error>
std::vector<std::uint8_t> ReadClipFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::string name = file.string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw Error(name + ": cannot be read (" + error.message() + ")");
    if (size > maxBytes)
        throw Error(name + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " a clip may have");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) throw Error(name + ": cannot be read");
    return bytes;
}

}  // namespace engine
