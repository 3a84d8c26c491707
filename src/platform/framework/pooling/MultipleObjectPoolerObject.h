#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

// One template of a MultipleObjectPooler, with its own pool size and growth rule. A disabled
// entry is neither filled nor handed out.
struct MultipleObjectPoolerObject {
    engine::Ref<engine::GameObject> GameObjectToPool;
    int PoolSize = 10;
    bool PoolCanExpand = true;
    bool Enabled = true;

    static void Reflect(auto& t) {
        t.Field("GameObjectToPool", &MultipleObjectPoolerObject::GameObjectToPool);
        t.Field("PoolSize", &MultipleObjectPoolerObject::PoolSize);
        t.Field("PoolCanExpand", &MultipleObjectPoolerObject::PoolCanExpand);
        t.Field("Enabled", &MultipleObjectPoolerObject::Enabled);
    }
};

}  // namespace framework
