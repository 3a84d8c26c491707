#pragma once

// The input of a fuzz target as a file of its own (one per fuzzing process), for readers that
// take a path.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

// Writes the input to "<temporary folder>/brontovex-<name>-<pid><extension>" and returns it.
inline std::filesystem::path InputFile(const std::string& name, const std::string& extension, const std::uint8_t* data, std::size_t size) {
    static const std::string process = std::to_string(::getpid());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("brontovex-" + name + "-" + process + extension);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
    return file;
}

}  // namespace fuzzing
