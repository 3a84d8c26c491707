#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/pooling/ObjectPooler.h"

namespace framework {

// Takes objects from the pool on its own object and places them at its own position, one every
// interval; each interval is drawn anew from [MinFrequency, MaxFrequency] seconds of game time.
class TimedSpawner : public engine::Behaviour {
public:
    float MinFrequency = 1.f;
    float MaxFrequency = 1.f;

    static void Reflect(auto& t) {
        t.Field("MinFrequency", &TimedSpawner::MinFrequency);
        t.Field("MaxFrequency", &TimedSpawner::MaxFrequency);
        t.Value("ObjectPooler", [](const TimedSpawner& s) { return s.objectPooler_; });
        t.Value("_lastSpawnTimestamp", &TimedSpawner::_lastSpawnTimestamp);
        t.Value("_nextFrequency", &TimedSpawner::_nextFrequency);
    }

    // The pool on the spawner's own object, found by Initialization (empty before, or if none).
    framework::ObjectPooler* ObjectPooler() const { return objectPooler_.get(); }

    // Once, before the first frame. The default calls Initialization().
    void Start() override;
    // Every frame. The default spawns once the interval since the last spawn has passed.
    void Update() override;

protected:
    // Called by Start. The default finds the pool on the spawner's own object and draws the first
    // interval; without a pool it logs a warning, and the spawner produces nothing.
    virtual void Initialization();
    // Called by the per-frame step when a spawn is due. The default takes an object from the
    // pool (nothing to take: nothing happens), refuses one without a PoolableObject by throwing,
    // places it at the spawner's position, activates it, tells it it was spawned, revives its
    // Health if it has one, then records the spawn time and draws the next interval.
    virtual void Spawn();
    // Called after each spawn and by Initialization. The default draws the next interval
    // uniformly from [MinFrequency, MaxFrequency].
    virtual void DetermineNextFrequency();

    // The next object from the pool, or nullptr when the pool (or the spawner) has none to give.
    // Throws EngineError, naming the spawner, when the object has no PoolableObject.
    engine::GameObject* TakePooledObject();
    // Places, activates, announces and revives a pooled object (the common middle of a spawn).
    static void HandOut(engine::GameObject& object, engine::Vector3 position);

    engine::Ref<framework::ObjectPooler> objectPooler_;
    float _lastSpawnTimestamp = 0.f;
    float _nextFrequency = 0.f;
};

}  // namespace framework
