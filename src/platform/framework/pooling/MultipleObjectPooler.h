#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/pooling/MultipleObjectPoolerObject.h"
#include "platform/framework/pooling/ObjectPooler.h"

namespace framework {

// A pool over several templates. Each request picks a template by PoolingMethod and hands out an
// inactive copy of it; when that template has none to give, the next templates in list order are
// tried in turn.
class MultipleObjectPooler : public ObjectPooler {
public:
    enum class PoolingMethods { OriginalOrder = 0, Random = 1 };

    std::vector<MultipleObjectPoolerObject> Pool;
    // OriginalOrder: the templates take turns in list order. Random: each request draws one.
    PoolingMethods PoolingMethod = PoolingMethods::OriginalOrder;

    static void Reflect(auto& t) {
        t.Field("Pool", &MultipleObjectPooler::Pool);
        t.Field("PoolingMethod", &MultipleObjectPooler::PoolingMethod);
    }

    engine::GameObject* GetPooledGameObject() override;

protected:
    void FillObjectPool() override;
    std::string WaitingPoolName() const override;

private:
    engine::GameObject* TakeFrom(std::size_t entry);
    engine::GameObject* AddCopy(std::size_t entry);
    std::size_t FirstChoice();

    // The copies made of each entry of Pool, by index.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pooled_;
    std::size_t nextInOrder_ = 0;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::MultipleObjectPooler::PoolingMethods> {
    static constexpr std::pair<framework::MultipleObjectPooler::PoolingMethods, std::string_view> entries[] = {
        {framework::MultipleObjectPooler::PoolingMethods::OriginalOrder, "OriginalOrder"},
        {framework::MultipleObjectPooler::PoolingMethods::Random, "Random"}};
};
