#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

// A pool of inactive copies of template objects, made when the pool wakes. A spawner takes one
// with GetPooledGameObject and activates it; deactivating the object hands it back. The copies
// belong to the pool and are never destroyed by it; they sit under a holder object at the root
// of the scene, so deactivating the pool's own object leaves them alone.
class ObjectPooler : public engine::Behaviour {
public:
    // Called once, when the pool's object is first active. The default fills the pool.
    void Awake() override;

    // An inactive pooled object, ready for reuse (the caller places and activates it), or nullptr
    // when every object is out and the pool may not grow.
    virtual engine::GameObject* GetPooledGameObject() = 0;

protected:
    ObjectPooler() { DeclareNoFrameSteps(); }

    // Called by Awake: makes the pool's first objects. Each pool type fills itself its own way.
    virtual void FillObjectPool() = 0;
    // The name of the holder object of this pool's copies.
    virtual std::string WaitingPoolName() const = 0;

    // A new inactive copy of `original`, under the holder. An active template's copy wakes and is
    // then deactivated at once, so it is ready for a clean OnEnable when handed out.
    engine::GameObject& AddPooledCopy(const engine::GameObject& original);

    static bool IsAvailable(const engine::Ref<engine::GameObject>& pooled) {
        const engine::GameObject* object = pooled.get();
        return object && !object->activeSelf();
    }

private:
    engine::GameObject& WaitingPool();

    engine::Ref<engine::GameObject> waitingPool_;
};

}  // namespace framework
