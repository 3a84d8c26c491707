#pragma once

#include <string>
#include <vector>

#include "platform/framework/pooling/ObjectPooler.h"

namespace framework {

// A pool of copies of one template: PoolSize copies made when the pool wakes, and one more each
// time every copy is out, if the pool may expand.
class SimpleObjectPooler : public ObjectPooler {
public:
    engine::Ref<engine::GameObject> GameObjectToPool;
    int PoolSize = 20;
    bool PoolCanExpand = true;

    static void Reflect(auto& t) {
        t.Field("GameObjectToPool", &SimpleObjectPooler::GameObjectToPool);
        t.Field("PoolSize", &SimpleObjectPooler::PoolSize);
        t.Field("PoolCanExpand", &SimpleObjectPooler::PoolCanExpand);
    }

    // The first inactive copy in the order they were made, else a new one when the pool may
    // expand, else nullptr.
    engine::GameObject* GetPooledGameObject() override;

protected:
    void FillObjectPool() override;
    std::string WaitingPoolName() const override;

private:
    engine::GameObject* AddCopy();

    std::vector<engine::Ref<engine::GameObject>> pooled_;
};

}  // namespace framework
