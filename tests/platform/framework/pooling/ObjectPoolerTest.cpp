/*
 * Checks how the simple and multiple object poolers fill themselves, hand out copies, take them
 * back, grow and refuse. Each test passes a pooler's JSON to LoadPool, which loads a one-object
 * scene around it, and then asks the pooler for objects. Activity is the whole protocol: an
 * inactive copy is free, an active one is taken, and deactivating it gives it back. The prefab
 * templates carry a journal component that writes its lifecycle steps into the fixture's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/pooling/MultipleObjectPooler.h"
#include "platform/framework/pooling/SimpleObjectPooler.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"

namespace framework {
namespace {

using testing_support::StepJournal;

// Pools loaded from scene data, over prefab templates that journal their lifecycle steps.
class ObjectPoolerTest : public ::testing::Test {
protected:
    // The journal pointer is set before any pool is loaded, because the copies already report
    // steps while the pool fills. The three template files differ only in name, so a copy's name
    // tells which template it came from.
    ObjectPoolerTest() {
        brontovex::RegisterAllTypes(engine.registry());
        testing_support::RegisterTestComponents(engine.registry());
        StepJournal::journal = &steps;
        for (const char* name : {"Raptor", "Ptero", "Rex"})
            folder.Write(
                std::string(name) + ".json",
                std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "PoolableObject" }, { "type": "StepJournal" } ] })");
    }
    // The pointer is static and would otherwise outlive the list it points to.
    ~ObjectPoolerTest() override { StepJournal::journal = nullptr; }

    // Takes the pooler as a JSON fragment and returns the component from the loaded scene; the
    // pool is already filled by then, as it fills when it wakes. Pool must match the "type" in the
    // fragment, since the result of GetComponent is dereferenced unchecked. Each call rewrites the
    // same pool.json, so use the reference from the latest load.
    template <class Pool>
    Pool& LoadPool(const std::string& component) {
        engine.scenes().LoadSceneFile(folder.Write("pool.json", R"({ "scene": "Pools", "objects": [
            { "name": "Pool", "components": [ )" + component + R"( ] } ] })"));
        return *engine.scenes().activeScene().FindByPath("Pool")->GetComponent<Pool>();
    }

    // Hands out `count` objects, activating each as a spawner would; nullptr for a refusal.
    static std::vector<std::string> TakeNames(ObjectPooler& pool, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = pool.GetPooledGameObject();
            names.push_back(object ? object->name() : "none");
            // Without this the pool would see the copy as still free and hand out the same one on
            // the next turn.
            if (object) object->SetActive(true);
        }
        return names;
    }

    // Declared before the engine so that it is destroyed after it.
    std::vector<std::string> steps;
    engine::Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(ObjectPoolerTest, ASimplePoolFillsItselfWithInactiveCopiesThatWokeOnceWhenItWakes) {
    LoadPool<SimpleObjectPooler>(R"({ "type": "SimpleObjectPooler", "fields": {
        "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 3 } })");

    // The simple pooler parents its copies to a holder named after its own type and the template.
    const engine::GameObject* holder = engine.scenes().activeScene().FindByPath("[SimpleObjectPooler] Raptor");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->children().size(), 3u);
    for (const auto& copy : holder->children()) {
        EXPECT_EQ(copy->name(), "Raptor");
        EXPECT_FALSE(copy->activeSelf());
    }
    std::vector<std::string> expected;
    // The three steps repeat per copy, nine entries in all: each copy is created, woken and
    // switched off before the next one is made.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"Raptor.Awake", "Raptor.OnEnable", "Raptor.OnDisable"});
    EXPECT_EQ(steps, expected);
}

TEST_F(ObjectPoolerTest, ASimplePoolHandsOutItsFirstInactiveCopyAndTakesBackADeactivatedOne) {
    auto& pool = LoadPool<SimpleObjectPooler>(R"({ "type": "SimpleObjectPooler", "fields": {
        "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 3, "PoolCanExpand": false } })");
    engine::GameObject* first = pool.GetPooledGameObject();
    EXPECT_EQ(pool.GetPooledGameObject(), first) << "an object not activated is still in the pool";
    first->SetActive(true);
    engine::GameObject* second = pool.GetPooledGameObject();
    ASSERT_NE(second, first);
    second->SetActive(true);
    first->SetActive(false);
    // The second copy is still active, so the search from the start finds the first one free
    // again.
    EXPECT_EQ(pool.GetPooledGameObject(), first);
}

TEST_F(ObjectPoolerTest, ASimplePoolThatRunsOutGrowsOnlyWhenItMayExpand) {
    struct Case {
        bool canExpand;
        std::vector<std::string> handedOut;
        int pooledAfter;
    };
    // Both cases ask a pool of 2 for 3 objects. With expansion the third request adds a copy,
    // leaving 3 in the holder; without it the third request gets null, recorded as "none", and the
    // holder stays at 2.
    for (const Case& c : {Case{true, {"Raptor", "Raptor", "Raptor"}, 3}, Case{false, {"Raptor", "Raptor", "none"}, 2}}) {
        auto& pool = LoadPool<SimpleObjectPooler>(R"({ "type": "SimpleObjectPooler", "fields": {
            "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 2, "PoolCanExpand": )" +
                                                  std::string(c.canExpand ? "true" : "false") + " } }");
        EXPECT_EQ(TakeNames(pool, 3), c.handedOut) << "canExpand " << c.canExpand;
        const engine::GameObject* holder = engine.scenes().activeScene().FindByPath("[SimpleObjectPooler] Raptor");
        EXPECT_EQ(static_cast<int>(holder->children().size()), c.pooledAfter) << "canExpand " << c.canExpand;
    }
}

TEST_F(ObjectPoolerTest, ASimplePoolWithoutATemplateSaysSoAndHandsOutNothing) {
    // Must be capturing before the load, because the error is logged while the pool wakes, not
    // when an object is asked for.
    engine::LogCapture log;
    auto& pool = LoadPool<SimpleObjectPooler>(R"({ "type": "SimpleObjectPooler" })");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Pool has no GameObjectToPool: the pool stays empty."});
    EXPECT_EQ(pool.GetPooledGameObject(), nullptr);
}

TEST_F(ObjectPoolerTest, AMultiplePoolInOriginalOrderTakesTurnsAndFallsBackToTheNextTemplate) {
    auto& pool = LoadPool<MultipleObjectPooler>(R"({ "type": "MultipleObjectPooler", "fields": { "Pool": [
        { "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 1, "PoolCanExpand": false },
        { "GameObjectToPool": { "asset": "Ptero.json" }, "PoolSize": 1, "Enabled": false },
        { "GameObjectToPool": { "asset": "Rex.json" }, "PoolSize": 2, "PoolCanExpand": false } ] } })");
    // Turns: Raptor; Ptero (disabled, so Rex); Rex; Raptor (out, then Ptero disabled, Rex out).
    EXPECT_EQ(TakeNames(pool, 4), (std::vector<std::string>{"Raptor", "Rex", "Rex", "none"}));
    // One Raptor and two Rex make 3; Ptero adds nothing. Here the templates share a single holder,
    // named after the pool's own object and not after a template.
    EXPECT_EQ(engine.scenes().activeScene().FindByPath("[MultipleObjectPooler] Pool")->children().size(), 3u)
        << "a disabled entry is not filled";
}

TEST_F(ObjectPoolerTest, AMultiplePoolAtRandomStillHandsOutEveryCopyBeforeRefusing) {
    auto& pool = LoadPool<MultipleObjectPooler>(R"({ "type": "MultipleObjectPooler", "fields": { "PoolingMethod": "Random", "Pool": [
        { "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 3, "PoolCanExpand": false },
        { "GameObjectToPool": { "asset": "Rex.json" }, "PoolSize": 3, "PoolCanExpand": false } ] } })");
    // Seven requests against 3 + 3 copies: six must succeed and the last must be refused. The
    // order is random, so only the counts per name are checked. A random pick that lands on an
    // empty template must therefore fall back to the other one instead of refusing early.
    std::vector<std::string> names = TakeNames(pool, 7);
    EXPECT_EQ(names.back(), "none");
    names.pop_back();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Raptor"), 3);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Rex"), 3);
}

}  // namespace
}  // namespace framework
