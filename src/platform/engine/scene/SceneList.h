#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The scenes that can be loaded by name, each with its file, in the order they were listed (the
// game starts with the first). A name outside the list cannot be loaded, whatever a save file or
// a button says.
class SceneList {
public:
    // Reads {"scenes": {"Name": "scenes/file.json", ...}}, paths relative to the list's folder.
    void LoadListFile(const std::filesystem::path& file);
    // A scene file, or every *.json scene file of a folder, under the names the files declare.
    void AddFileOrFolder(const std::filesystem::path& path);
    // A name listed again takes the new file and keeps its place.
    void Add(const std::string& name, const std::filesystem::path& file);

    [[nodiscard]] std::optional<std::filesystem::path> Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return files_.contains(name); }
    // In list order.
    std::vector<std::string> Names() const { return order_; }

private:
    std::map<std::string, std::filesystem::path> files_;
    std::vector<std::string> order_;
};

}  // namespace engine
