/*
 * Keeps scene names with their files in a map for lookup, and the names again in a vector for
 * order. LoadListFile and AddFileOrFolder both end in Add, the one place that changes the two, so
 * they hold the same names.
 */
#include "platform/engine/scene/SceneList.h"

#include <algorithm>

#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneLoader.h"

namespace engine {

void SceneList::LoadListFile(const std::filesystem::path& file) {
    // Ordered JSON keeps the names as the file lists them; plain JSON would sort them and could
    // change which scene comes first.
    const nlohmann::ordered_json data = SceneLoader::ReadOrderedJsonFile(file);
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_object())
        throw SceneDataError(file.string() + ": the scene list needs a \"scenes\" object of names and files");
    for (const auto& [name, path] : data["scenes"].items()) {
        if (!path.is_string()) throw SceneDataError(file.string() + ": scenes." + name + ": expected a file path");
        Add(name, file.parent_path() / path.get<std::string>());
    }
}

void SceneList::AddFileOrFolder(const std::filesystem::path& path) {
    try {
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
            // directory_iterator promises no order, so sorting keeps the list the same from run to
            // run. If two files declare one name, the later path supplies the file.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) Add(SceneLoader::ReadSceneName(file), file);
            return;
        }
        if (!std::filesystem::exists(path)) throw SceneDataError(PrintablePath(path) + ": no such scene file or folder");
    } catch (const std::filesystem::filesystem_error& e) {
        throw SceneDataError(PrintablePath(path) + ": cannot read the scene file or folder: " + e.code().message());
    }
    Add(SceneLoader::ReadSceneName(path), path);
}

void SceneList::Add(const std::string& name, const std::filesystem::path& file) {
    // second is true only for a new name. Adding A, B and then A with another file keeps the order
    // A, B and changes just A's file.
    if (files_.insert_or_assign(name, file).second) order_.push_back(name);
}

std::optional<std::filesystem::path> SceneList::Find(const std::string& name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
