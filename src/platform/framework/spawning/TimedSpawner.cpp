/*
 * Spawns pooled objects on a timer. Start finds the pool and draws the first interval; Update then
 * compares the time since the last spawn with that interval and calls Spawn, which takes an
 * object, hands it out and restarts the timer.
 */
#include "platform/framework/spawning/TimedSpawner.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/ObjectFailure.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {

void TimedSpawner::Start() { Initialization(); }

void TimedSpawner::Initialization() {
    objectPooler_ = GetComponent<framework::ObjectPooler>();
    if (objectPooler_) DetermineNextFrequency();
    else
        engine::Log::Warning(name() +
                             ": no object pooler (simple or multiple) is attached to this spawner, it won't be able to spawn anything.");
}

void TimedSpawner::Update() {
    // The comparison is strict: after a spawn at 10 with an interval of 2, the next is due on the
    // first frame later than 12.
    if (engine::Time::time() - _lastSpawnTimestamp > _nextFrequency) Spawn();
}

void TimedSpawner::Spawn() {
    engine::GameObject* object = TakePooledObject();
    // The timestamp and interval stay as they are when the pool is empty, so Update tries again on
    // the next frame instead of waiting a full interval.
    if (!object) return;
    HandOut(*object, transform().position());
    _lastSpawnTimestamp = engine::Time::time();
    DetermineNextFrequency();
}

void TimedSpawner::DetermineNextFrequency() { _nextFrequency = engine::Random::Range(MinFrequency, MaxFrequency); }

engine::GameObject* TimedSpawner::TakePooledObject() {
    // Without a pool the spawner has nothing to give; Initialization has said so once.
    framework::ObjectPooler* pool = objectPooler_.get();
    engine::GameObject* object = pool ? pool->GetPooledGameObject() : nullptr;
    if (!object) return nullptr;
    // Checked before the object is moved or activated, and HandOut relies on it when it
    // dereferences the component.
    if (!object->GetComponent<PoolableObject>())
        throw engine::ObjectFailure(name() + " is trying to spawn objects that don't have a PoolableObject component.");
    return object;
}

void TimedSpawner::HandOut(engine::GameObject& object, engine::Vector3 position) {
    // The position is set while the object is still inactive, so it doesn't become active at the
    // place where it was last used.
    object.transform().set_position(position);
    object.SetActive(true);
    engine::Deref(object.GetComponent<PoolableObject>()).TriggerOnSpawnComplete();
    if (Health* health = object.GetComponent<Health>()) health->Revive();
}

}  // namespace framework
