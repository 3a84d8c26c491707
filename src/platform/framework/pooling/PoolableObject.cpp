/*
 * Returns an object to its pool by deactivation, on request or when the countdown that OnEnable
 * restarts runs out in Update.
 */
#include "platform/framework/pooling/PoolableObject.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace framework {

void PoolableObject::TriggerOnSpawnComplete() { OnSpawnComplete.Invoke(); }

void PoolableObject::Destroy() { gameObject().SetActive(false); }

void PoolableObject::OnEnable() { lifeTimeLeft_ = LifeTime; }

void PoolableObject::Update() {
    // Without a life time, the countdown is left alone.
    if (LifeTime <= 0.f) return;
    lifeTimeLeft_ -= engine::Time::deltaTime();
    if (lifeTimeLeft_ <= 0.f) Destroy();
}

}  // namespace framework
