#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// A loaded scene: its root objects, in creation order, and the ids its file gave them.
class Scene {
public:
    explicit Scene(std::string name, std::string path = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    std::span<const std::unique_ptr<GameObject>> roots() const { return roots_; }
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);

    void SetId(const std::string& id, GameObject& object) { ids_[id] = Ref<GameObject>(object); }
    [[nodiscard]] GameObject* FindById(const std::string& id) const;
    const std::map<std::string, Ref<GameObject>, std::less<>>& ids() const { return ids_; }
    // A '/'-separated path of names from a root object ("Arena/Left"); the first match wins.
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;

    // The files its load read: the scene file, the prefabs it names, its maps with their tilesets
    // and pictures. A tool reloads the scene when one of them changes.
    const std::vector<std::filesystem::path>& filesRead() const { return filesRead_; }
    void set_filesRead(std::vector<std::filesystem::path> files) { filesRead_ = std::move(files); }

private:
    std::string name_;
    std::string path_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::map<std::string, Ref<GameObject>, std::less<>> ids_;
    std::vector<std::filesystem::path> filesRead_;
};

}  // namespace engine
