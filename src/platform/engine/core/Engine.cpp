/*
 * Builds the engine's parts, runs them one frame at a time and takes them down in a fixed order.
 * Tick sets the order of a frame, and later steps rely on what earlier ones left behind. New
 * objects are first attached to a parent or the active scene and then activated, while destroyed
 * ones are queued as handles and removed by ProcessDestructions. A file-level pointer tells
 * Current and TryCurrent which engine is running.
 */
#include "platform/engine/core/Engine.h"

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/EngineTypes.h"
#include "platform/engine/scene/ObjectCloner.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

namespace {
// Each constructor saves this pointer in previous_ and the destructor puts it back, so engines
// whose lives overlap must be destroyed in reverse order of construction.
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options)
    : assetsRoot_(std::move(options.assetsRoot)), seed_(options.seed), random_(options.seed), previous_(current) {
    // Set before the parts below are built, so Current() already answers if their construction
    // asks for it.
    current = this;
    const auto layerFile = assetsRoot_ / "layers.json";
    // The layers must exist before the physics world, which is built from them. Without a
    // layers.json the default table is used.
    layers_ = std::make_unique<Layers>(std::filesystem::exists(layerFile) ? Layers::Load(layerFile) : Layers());
    if (options.registry) {
        // A registry passed in is used as it is: RegisterEngineTypes is skipped, so it must hold
        // the engine's types already.
        registry_ = std::move(options.registry);
    } else {
        registry_ = std::make_shared<ComponentRegistry>();
        RegisterEngineTypes(*registry_);
    }
    assets_ = std::make_unique<AssetStore>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*layers_, options.maxBroadPhasePairs);
    scenes_ = std::make_unique<SceneManager>(*this);
    if (const auto listFile = assetsRoot_ / "scenes.json"; std::filesystem::exists(listFile)) scenes_->list().LoadListFile(listFile);
}

Engine::~Engine() {
    // Scenes first, so every component can still reach the engine while it is disabled and
    // destroyed; then the templates, which never woke.
    scenes_->UnloadAll();
    routines_.Clear();
    assets_->Clear();
    scenes_.reset();
    physics_.reset();
    // Members not reset above are destroyed after this line, when Current() no longer returns this
    // engine.
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw EngineError("no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::Tick(float dt) {
    // Throws before any state changes, so a refused duration leaves the frame number and the clock
    // as they were.
    RequireInRange("the frame duration (seconds)", dt, 0.f, kMaxFrameSeconds);
    // Read by routineFrame(). After frame 4 has ended frame_ is 5, so a wait begun between ticks
    // counts from 4, and one begun during the next tick counts from 5.
    inTick_ = true;
    time_.Advance(dt);
    region_.Update(*this);
    frameLoop_.RunStarts();
    physics_->Step(time_.deltaTime);
    frameLoop_.RunUpdates();
    frameLoop_.RunLateUpdates();
    routines_.ResumeDue(frame_, time_.deltaTime);
    ProcessDestructions();
    scenes_->ProcessPendingLoad();
    // Objects that the new scene's objects destroy while they wake (a duplicate single instance)
    // go with this frame, so that they never start.
    ProcessDestructions();
    // Compacting renumbers the slots, so it comes after both update passes and both rounds of
    // destruction.
    frameLoop_.Compact();
    inTick_ = false;
    ++frame_;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& created = parent ? parent->AdoptChild(std::move(object)) : scenes_->activeScene().AddRoot(std::move(object));
    // An object under an inactive parent is attached but not activated here, even when its own
    // flag is on.
    if (created.activeSelf() && (!parent || parent->activeInHierarchy())) Lifecycle::Activate(created);
    return created;
}

GameObject& Engine::Instantiate(const GameObject& original, std::optional<Vector3> position, std::optional<float> rotation,
                                GameObject* parent) {
    // Checked before the copy exists, so a refused place leaves no half-made object behind.
    if (position) RequireWithin("the position", *position, kMaxCoordinate);
    if (rotation) RequireFinite("the rotation", *rotation);
    std::unique_ptr<GameObject> copy = ObjectCloner::Clone(original, *registry_);
    GameObject& created = parent ? parent->AdoptChild(std::move(copy)) : scenes_->activeScene().AddRoot(std::move(copy));
    // The place is set before activation, so components that wake below already see it.
    if (position) created.transform().set_position(*position);
    if (rotation) created.transform().set_rotation(*rotation);
    if (created.activeSelf() && (!parent || parent->activeInHierarchy())) Lifecycle::Activate(created);
    return created;
}

// A handle is queued rather than a pointer, because the object may be gone by the time the queue
// is drained, for example when its parent was queued too.
void Engine::Destroy(GameObject& object) { pendingObjectDestroys_.push_back(object.handle()); }

void Engine::Destroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Log::Error("The Transform of '" + component.name() + "' cannot be destroyed; destroy the object instead");
        return;
    }
    pendingComponentDestroys_.push_back(component.handle());
}

void Engine::DestroyNow(GameObject& object) {
    // Retiring comes before detaching, while the object is still linked to its parent or scene.
    Lifecycle::Retire(object);
    std::unique_ptr<GameObject> owned = object.parent()  ? object.parent()->DetachChild(object)
                                        : object.scene() ? object.scene()->DetachRoot(object)
                                                         : nullptr;
    // `owned` deletes the object here; a template (no scene) is never destroyed this way.
}

void Engine::ProcessDestructions() {
    // Destroying may queue more (OnDestroy destroying others): drain until empty.
    while (!pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty()) {
        // The queue is swapped for an empty one first, so a Destroy call made inside the loop
        // appends to the new queue and does not disturb this iteration. The outer loop then picks
        // it up.
        auto components = std::exchange(pendingComponentDestroys_, {});
        for (ObjectHandle handle : components)
            if (auto* component = static_cast<Component*>(ObjectTable::Resolve(handle)))
                component->gameObject().RemoveComponent(*component);
        auto objects = std::exchange(pendingObjectDestroys_, {});
        for (ObjectHandle handle : objects)
            if (auto* object = static_cast<GameObject*>(ObjectTable::Resolve(handle)); object && object->scene()) DestroyNow(*object);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) { scenes_->MoveToPersistent(object); }

std::vector<Scene*> Engine::LoadedScenes() const { return {&scenes_->activeScene(), &scenes_->persistentScene()}; }

}  // namespace engine
