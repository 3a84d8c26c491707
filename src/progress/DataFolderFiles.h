#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brontovex {

// Files of a data folder as scripted runs see them: named by paths relative to the folder, which
// may not lead out of it, and shown as the JSON of the save record they hold.
class DataFolderFiles {
public:
    explicit DataFolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The file's place in the folder; std::invalid_argument for an empty or absolute path, or one
    // with a ".." part.
    std::filesystem::path Resolve(const std::string& relative) const;
    // Writes the bytes, creating the folders on the way.
    void Write(const std::string& relative, const std::vector<std::byte>& bytes) const;
    // The save record in the file as JSON (std::runtime_error when it holds none or is missing).
    nlohmann::ordered_json SaveJson(const std::string& relative) const;
    // Every file below the folder, by relative path in order: {"path", "save"} for a save file,
    // {"path", "bytes", "error"} for any other.
    nlohmann::ordered_json Listing() const;

    // The bytes of standard base64 text (padding required); std::invalid_argument otherwise.
    static std::vector<std::byte> DecodeBase64(const std::string& text);

private:
    std::filesystem::path folder_;
};

}  // namespace brontovex
