#include "platform/engine/scene/AssetStore.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/IncludeChain.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SourceFileRecorder.h"

namespace engine {

AssetStore::~AssetStore() = default;

GameObject& AssetStore::LoadPrefab(const std::filesystem::path& file) {
    // Held until its references resolve too: a prefab that names itself, directly or through
    // others, would make copies of itself without end.
    const IncludeChain::Entry including(file, engine_.assetsRoot());
    const std::string key = std::filesystem::weakly_canonical(file).string();
    if (auto it = prefabs_.find(key); it != prefabs_.end()) {
        // A template read for an earlier load is still part of what this load depends on.
        SourceFileRecorder::Record(it->second.sourceFiles);
        return *it->second.object;
    }
    LoadContext context(file, engine_);
    SourceFileRecorder recorder;
    std::unique_ptr<GameObject> built = SceneLoader::BuildObject(SceneLoader::ReadJsonFile(file), context);
    Template& stored = prefabs_[key] = Template{std::move(built), {}};
    try {
        context.RunFixups();
    } catch (...) {
        prefabs_.erase(key);
        throw;
    }
    stored.sourceFiles = recorder.files();
    return *stored.object;
}

void AssetStore::Clear() { prefabs_.clear(); }

}  // namespace engine
