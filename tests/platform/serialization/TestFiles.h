/*
 * Locates the test vectors under the nrbf data folder and loads files whole, as text or as raw
 * bytes. VectorPath only joins names and checks nothing, so a missing file shows up when it is
 * read. ReadBytes goes through ReadText, and both therefore fail with the same exception.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace nrbf::testing {

// The save-file vectors written by the reference formatter, and the reference reader beside them.
inline std::filesystem::path NrbfDataDir() { return std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "nrbf"; }
inline std::filesystem::path VectorPath(const std::string& name) { return NrbfDataDir() / "vectors" / name; }

// Built once, on the first call, and then shared by reference. The names carry no file extension.
inline const std::vector<std::string>& VectorNames() {
    static const std::vector<std::string> names = {"progress-empty",  "progress-new-game",      "progress-after-game-over",
                                                   "progress-beaten", "progress-shared-string", "progress-300-levels",
                                                   "achievements",    "sound-settings"};
    return names;
}

inline std::string ReadText(const std::filesystem::path& path) {
    // Binary mode stops line-end translation on Windows, which would change the bytes that
    // ReadBytes returns.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

}  // namespace nrbf::testing
