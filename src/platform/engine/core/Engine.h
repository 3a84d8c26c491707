#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/ActiveRegion.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/FrameLoop.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/RoutineScheduler.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"

namespace engine {

class AssetStore;
class ComponentRegistry;
class Layers;
class PhysicsWorld;
class SceneManager;

struct EngineOptions {
    std::uint64_t seed = 1;
    std::filesystem::path assetsRoot = Application::assetsRoot();
    // The physics world's budget of broad-phase pairs (see kMaxBroadPhasePairs).
    std::size_t maxBroadPhasePairs = kMaxBroadPhasePairs;
    // A registry already holding the component types (made by an earlier engine, say) to use in
    // place of a new one; a process that makes many engines registers its types only once.
    std::shared_ptr<ComponentRegistry> registry = nullptr;
};

// The running engine: one per process at a time, driven frame by frame by its owner.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent();

    // One frame: time, Start, physics and triggers, Update, LateUpdate, routines, then pending
    // destructions and a pending scene change. `dt` lies in [0, kMaxFrameSeconds] (else
    // ArgumentError, and nothing runs).
    void Tick(float dt);
    // The number of the frame being run, or of the next one between frames.
    std::int64_t frame() const { return frame_; }
    // The frame a routine wait begun now counts from.
    std::int64_t routineFrame() const { return inTick_ ? frame_ : frame_ - 1; }

    TimeState& time() { return time_; }
    RandomSource& random() { return random_; }
    // The run's seed; every scene starts the random source from it (SceneManager).
    std::uint64_t seed() const { return seed_; }
    FrameLoop& frameLoop() { return frameLoop_; }
    ActiveRegion& region() { return region_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return *scenes_; }
    ComponentRegistry& registry() { return *registry_; }
    const std::shared_ptr<ComponentRegistry>& sharedRegistry() const { return registry_; }
    AssetStore& assets() { return *assets_; }
    PhysicsWorld& physics() { return *physics_; }
    Layers& layers() { return *layers_; }
    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }

    // A new empty object in the active scene (or under a parent), active.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // An independent deep copy of a template (a prefab asset or a scene object) in the active
    // scene; when active, its components wake inside this call.
    GameObject& Instantiate(const GameObject& original, std::optional<Vector3> position = std::nullopt,
                            std::optional<float> rotation = std::nullopt, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // Active objects of every loaded scene, in creation order.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() {
        T* found = nullptr;
        ForEachActiveObject([&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        ForEachActiveObject([&](GameObject& o) {
            for (T* c : o.GetComponents<T>()) found.push_back(c);
            return true;
        });
        return found;
    }

    // Visits active objects depth first until the visitor returns false.
    template <class Visitor>
    void ForEachActiveObject(Visitor&& visit);
    std::vector<Scene*> LoadedScenes() const;

    // Destroys now what Destroy has queued (the end-of-frame step).
    void ProcessDestructions();

private:
    void DestroyNow(GameObject& object);

    std::filesystem::path assetsRoot_;
    TimeState time_;
    std::uint64_t seed_;
    RandomSource random_;
    FrameLoop frameLoop_;
    ActiveRegion region_{frameLoop_};
    RoutineScheduler routines_;
    std::unique_ptr<Layers> layers_;
    std::shared_ptr<ComponentRegistry> registry_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<ObjectHandle> pendingObjectDestroys_;
    std::vector<ObjectHandle> pendingComponentDestroys_;
    std::int64_t frame_ = 0;
    bool inTick_ = false;
    Engine* previous_ = nullptr;
};

template <class Visitor>
void Engine::ForEachActiveObject(Visitor&& visit) {
    auto walk = [&](auto& self, GameObject& object) -> bool {
        if (!object.activeInHierarchy()) return true;
        if (!visit(object)) return false;
        for (const auto& child : object.children())
            if (!self(self, *child)) return false;
        return true;
    };
    for (Scene* scene : LoadedScenes())
        for (const auto& root : scene->roots())
            if (!walk(walk, *root)) return;
}

}  // namespace engine
