/*
 * Keeps the copies of one template in pooled_ and reuses the first inactive one before it makes
 * another. AddCopy serves both the first fill and later growth, so each copy is recorded for
 * reuse.
 */
#include "platform/framework/pooling/SimpleObjectPooler.h"

#include "platform/engine/core/Log.h"

namespace framework {

void SimpleObjectPooler::FillObjectPool() {
    if (!GameObjectToPool) {
        engine::Log::Error(name() + " has no GameObjectToPool: the pool stays empty.");
        return;
    }
    for (int i = 0; i < PoolSize; ++i) AddCopy();
}

std::string SimpleObjectPooler::WaitingPoolName() const {
    const engine::GameObject* original = GameObjectToPool.get();
    return "[SimpleObjectPooler] " + (original ? original->name() : name());
}

engine::GameObject* SimpleObjectPooler::AddCopy() {
    const engine::GameObject* original = GameObjectToPool.get();
    // Growth can arrive here without a template, since only FillObjectPool checks for one
    // beforehand.
    if (!original) return nullptr;
    engine::GameObject& copy = AddPooledCopy(*original);
    pooled_.emplace_back(copy);
    return &copy;
}

engine::GameObject* SimpleObjectPooler::GetPooledGameObject() {
    for (const auto& pooled : pooled_)
        if (IsAvailable(pooled)) return pooled.get();
    return PoolCanExpand ? AddCopy() : nullptr;
}

}  // namespace framework
