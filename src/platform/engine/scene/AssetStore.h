#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Engine;
class GameObject;

// Templates loaded from prefab files, once each, kept for the engine's life. They belong to no
// scene: they never wake, and are copied by Instantiate.
class AssetStore {
public:
    explicit AssetStore(Engine& engine) : engine_(engine) {}
    ~AssetStore();

    GameObject& LoadPrefab(const std::filesystem::path& file);
    void Clear();

private:
    Engine& engine_;
    struct Template {
        std::unique_ptr<GameObject> object;
        // The files its load read, recorded again each time a later load uses the template.
        std::set<std::filesystem::path> sourceFiles;
    };

    std::map<std::string, Template> prefabs_;
};

}  // namespace engine
