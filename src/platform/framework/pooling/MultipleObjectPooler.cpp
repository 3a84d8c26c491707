/*
 * Serves inactive copies from several templates, keeping the copies of Pool[i] in pooled_[i].
 * Filling makes the first copies of the enabled entries. A request then gets a starting entry from
 * FirstChoice and walks the list once from there, with TakeFrom reusing or growing an entry until
 * one yields an object.
 */
#include "platform/framework/pooling/MultipleObjectPooler.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace framework {

void MultipleObjectPooler::FillObjectPool() {
    // Skipped entries get a list too, so that an index into Pool is also valid in pooled_.
    pooled_.assign(Pool.size(), {});
    for (std::size_t entry = 0; entry < Pool.size(); ++entry) {
        if (!Pool[entry].Enabled) continue;
        if (!Pool[entry].GameObjectToPool) {
            engine::Log::Error(name() + " has no GameObjectToPool in Pool[" + std::to_string(entry) + "]: that entry stays empty.");
            continue;
        }
        for (int i = 0; i < Pool[entry].PoolSize; ++i) AddCopy(entry);
    }
}

std::string MultipleObjectPooler::WaitingPoolName() const { return "[MultipleObjectPooler] " + name(); }

engine::GameObject* MultipleObjectPooler::AddCopy(std::size_t entry) {
    const engine::GameObject* original = Pool[entry].GameObjectToPool.get();
    if (!original) return nullptr;
    engine::GameObject& copy = AddPooledCopy(*original);
    pooled_[entry].emplace_back(copy);
    return &copy;
}

engine::GameObject* MultipleObjectPooler::TakeFrom(std::size_t entry) {
    if (!Pool[entry].Enabled) return nullptr;
    for (const auto& pooled : pooled_[entry])
        if (IsAvailable(pooled)) return pooled.get();
    return Pool[entry].PoolCanExpand ? AddCopy(entry) : nullptr;
}

std::size_t MultipleObjectPooler::FirstChoice() {
    if (PoolingMethod == PoolingMethods::Random) return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Pool.size())));
    // With three entries the turns run 0, 1, 2, 0, since a stored 3 wraps here. Pool must not be
    // empty.
    const std::size_t choice = nextInOrder_ % Pool.size();
    nextInOrder_ = choice + 1;
    return choice;
}

engine::GameObject* MultipleObjectPooler::GetPooledGameObject() {
    if (Pool.empty()) return nullptr;
    // The list may have been edited since the pool was filled.
    if (pooled_.size() != Pool.size()) pooled_.resize(Pool.size());
    const std::size_t first = FirstChoice();
    // Starting at 2 of three entries, the order is 2, 0, 1. A fallback does not move the turn.
    for (std::size_t i = 0; i < Pool.size(); ++i)
        if (engine::GameObject* object = TakeFrom((first + i) % Pool.size())) return object;
    return nullptr;
}

}  // namespace framework
