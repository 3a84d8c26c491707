#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneList.h"

namespace engine {

class Engine;
struct LoadedSceneData;

// The active scene, the scene of persistent objects, the scene list, and scene changes.
class SceneManager {
public:
    using LoadedObserver = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    SceneList& list() { return list_; }

    // Asks for the named scene at the end of this frame. A name that is not in the scene list is
    // refused with an error log line, and the current scene stays.
    bool LoadScene(const std::string& name);
    bool loadPending() const { return pending_.has_value(); }
    const std::optional<std::string>& pendingScene() const { return pending_; }

    // Replaces the active scene now (start-up, tools); throws SceneDataError and keeps the
    // current scene when the file is faulty.
    Scene& LoadSceneNow(const std::string& name);
    Scene& LoadSceneFile(const std::filesystem::path& file);
    // The end-of-frame step.
    void ProcessPendingLoad();

    int AddLoadedObserver(LoadedObserver observer);
    void RemoveLoadedObserver(int id);

    void MoveToPersistent(GameObject& root);
    void UnloadAll();

private:
    Scene& Replace(LoadedSceneData loaded);
    static void Unload(Scene& scene);

    Engine& engine_;
    SceneList list_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    std::vector<std::pair<int, LoadedObserver>> observers_;
    int nextObserver_ = 1;
};

}  // namespace engine
