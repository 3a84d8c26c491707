/*
 * Owns the active and the persistent scene and swaps the active one. LoadScene only notes a name;
 * ProcessPendingLoad takes it up and follows the same path as LoadSceneNow. SceneLoader builds the
 * new objects completely before Replace retires the old scene, so a faulty file leaves the current
 * one in place.
 */
#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StepGuard.h"
#include "platform/engine/scene/SceneLoader.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!list_.Contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    // A second request before the pending load runs overwrites the first.
    pending_ = name;
    return true;
}

Scene& SceneManager::LoadSceneNow(const std::string& name) {
    const auto file = list_.Find(name);
    if (!file) throw SceneDataError("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
    return LoadSceneFile(*file);
}

Scene& SceneManager::LoadSceneFile(const std::filesystem::path& file) { return Replace(SceneLoader::LoadSceneFile(file, engine_)); }

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    // Cleared before loading, so a LoadScene call made by an Awake or an observer stays queued for
    // the next time, and a failed load is not retried.
    const std::string name = std::exchange(pending_, std::nullopt).value();
    try {
        LoadSceneNow(name);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void SceneManager::Unload(Scene& scene) {
    for (const auto& root : scene.roots()) Lifecycle::Retire(*root);
}

Scene& SceneManager::Replace(LoadedSceneData loaded) {
    Unload(*active_);
    // active_ is null until the new scene is made below, so nothing in between may call
    // activeScene().
    active_.reset();
    // A scene draws the same random numbers however the run came to it, so a level plays alike
    // from the start screen and on its own.
    engine_.random().Seed(engine_.seed());
    active_ = std::make_unique<Scene>(loaded.name, loaded.file.string());
    Scene& scene = *active_;
    scene.set_sourceFiles(std::move(loaded.sourceFiles));
    for (auto& root : loaded.roots) scene.AddRoot(std::move(root));
    for (const auto& [id, object] : loaded.ids) scene.SetId(id, *object);
    // Every object exists before the first Awake; each active root then wakes in file order.
    std::vector<Ref<GameObject>> roots;
    // Copied as Refs because an Awake may add, move or destroy roots while the loop runs.
    for (const auto& root : scene.roots()) roots.emplace_back(*root);
    for (const Ref<GameObject>& root : roots)
        if (GameObject* object = root.get(); object && object->activeSelf() && !object->activeInHierarchy()) Lifecycle::Activate(*object);
    // Iterates over a copy, so an observer may add or remove observers.
    for (auto& entry : std::vector(observers_)) Guarded([&] { entry.second(scene); });
    return scene;
}

int SceneManager::AddLoadedObserver(LoadedObserver observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void SceneManager::RemoveLoadedObserver(int id) {
    std::erase_if(observers_, [&](const auto& o) { return o.first == id; });
}

void SceneManager::MoveToPersistent(GameObject& root) {
    if (root.scene() == persistent_.get()) return;
    if (root.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('" + root.name() + "')");
        return;
    }
    Scene* from = root.scene();
    if (!from) return;
    // Ownership passes straight from one scene to the other, so the next Replace does not retire
    // this object.
    persistent_->AddRoot(from->DetachRoot(root));
}

// The pointers are reset, so the destructor's call after an explicit one does nothing.
void SceneManager::UnloadAll() {
    if (active_) {
        Unload(*active_);
        active_.reset();
    }
    if (persistent_) {
        Unload(*persistent_);
        persistent_.reset();
    }
}

}  // namespace engine
