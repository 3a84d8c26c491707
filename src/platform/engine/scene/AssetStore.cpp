#include "platform/engine/scene/AssetStore.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/SceneLoader.h"

namespace engine {

AssetStore::~AssetStore() = default;

GameObject& AssetStore::LoadPrefab(const std::filesystem::path& file) {
    const std::string key = std::filesystem::weakly_canonical(file).string();
    if (auto it = prefabs_.find(key); it != prefabs_.end()) return *it->second;
    // Stored before its references resolve, so a prefab may name itself or a prefab naming it.
    if (!building_.insert(key).second) throw SceneDataError(file.string() + ": the prefab contains itself");
    LoadContext context(file, engine_);
    std::unique_ptr<GameObject> built;
    try {
        built = SceneLoader::BuildObject(SceneLoader::ReadJsonFile(file), context);
    } catch (...) {
        building_.erase(key);
        throw;
    }
    building_.erase(key);
    GameObject& prefab = *(prefabs_[key] = std::move(built));
    try {
        context.RunFixups();
    } catch (...) {
        prefabs_.erase(key);
        throw;
    }
    return prefab;
}

void AssetStore::Clear() { prefabs_.clear(); }

}  // namespace engine
