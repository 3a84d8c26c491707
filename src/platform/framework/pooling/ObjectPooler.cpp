/*
 * Makes the copies that pool types hand out, all under one holder object that WaitingPool creates
 * on first need and finds again through waitingPool_.
 */
#include "platform/framework/pooling/ObjectPooler.h"

#include "platform/engine/core/Engine.h"

namespace framework {

void ObjectPooler::Awake() { FillObjectPool(); }

engine::GameObject& ObjectPooler::WaitingPool() {
    // When the reference yields null, a new holder takes its place.
    if (engine::GameObject* holder = waitingPool_.get()) return *holder;
    engine::GameObject& holder = engine::Engine::Current().CreateObject(WaitingPoolName());
    waitingPool_ = holder;
    return holder;
}

engine::GameObject& ObjectPooler::AddPooledCopy(const engine::GameObject& original) {
    engine::GameObject& copy = engine::Engine::Current().Instantiate(original, std::nullopt, std::nullopt, &WaitingPool());
    copy.SetActive(false);
    return copy;
}

}  // namespace framework
