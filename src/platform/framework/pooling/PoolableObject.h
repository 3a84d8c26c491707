#pragma once

#include "platform/engine/core/Component.h"
#include "platform/framework/health/Notification.h"

namespace framework {

// Marks an object that a pool hands out; every spawner refuses objects without it. The object
// goes back to its pool by being deactivated (Destroy), never by being destroyed.
class PoolableObject : public engine::Behaviour {
public:
    // Seconds the object stays out each time it is enabled; 0 or less: until something
    // deactivates it.
    float LifeTime = 0.f;

    // Handlers without arguments, called in order by TriggerOnSpawnComplete. Never cleared.
    Notification OnSpawnComplete;

    static void Reflect(auto& t) {
        t.Field("LifeTime", &PoolableObject::LifeTime);
        t.Method("TriggerOnSpawnComplete", &PoolableObject::TriggerOnSpawnComplete);
        t.Method("Destroy", &PoolableObject::Destroy);
    }

    // Tells the object's own listeners that a spawner has just handed it out.
    void TriggerOnSpawnComplete();
    // Hands the object back to its pool by deactivating it.
    void Destroy();

    // Arms the life time.
    void OnEnable() override;
    // Counts the life time down; at its end the object goes back to its pool.
    void Update() override;
    // Only while no life time counts down.
    bool MaySleep() const override { return LifeTime <= 0.f; }

private:
    float lifeTimeLeft_ = 0.f;
};

}  // namespace framework
