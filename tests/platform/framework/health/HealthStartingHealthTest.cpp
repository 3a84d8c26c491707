/*
 * Checks the health an object starts with and whether enabling it again restores that health, for
 * objects loaded from scene data. The same test runs with ResetHealthOnEnable on and off, against
 * an enemy placed in the scene and against one handed out by a pool. Both go through the same
 * steps: take damage, be switched off, be switched on again, and then show either the initial
 * health or what was left.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/SimpleObjectPooler.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// A hand-placed enemy and a pool of enemies, all with 7 of 10 health points, loaded from scene
// data with ResetHealthOnEnable as given.
class HealthStartingHealthTest : public ::testing::TestWithParam<bool> {
protected:
    HealthStartingHealthTest() {
        // The types have to be registered before loading, because the scene data names its
        // components by type.
        brontovex::RegisterAllTypes(engine.registry());
        const std::string health = R"({ "type": "Health", "fields": { "InitialHealth": 7, "MaximumHealth": 10, "ResetHealthOnEnable": )" +
                                   std::string(GetParam() ? "true" : "false") + " } }";
        // The prefab is written before the scene that refers to it is loaded.
        folder.Write("Raptor.json", R"({ "name": "Raptor", "components": [ { "type": "PoolableObject" }, )" + health + " ] }");
        engine.scenes().LoadSceneFile(folder.Write("level.json", R"({ "scene": "Level", "objects": [
            { "id": "brute", "name": "Brute", "components": [ )" + health +
                                                                     R"( ] },
            { "id": "pool", "name": "Pool", "components": [
                { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 1, "PoolCanExpand": false } } ] } ] })"));
        engine.Tick(0.01f);
    }

    Health& Brute() { return *engine.scenes().activeScene().FindByPath("Brute")->GetComponent<Health>(); }
    Health& Spawn() {
        engine::GameObject* copy =
            engine.scenes().activeScene().FindByPath("Pool")->GetComponent<SimpleObjectPooler>()->GetPooledGameObject();
        EXPECT_NE(copy, nullptr);
        // Switching the copy on is part of spawning, and it is the moment at which the health may
        // be restored.
        copy->SetActive(true);
        return *copy->GetComponent<Health>();
    }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

TEST_P(HealthStartingHealthTest, AHealthStartsAtItsInitialHealthAndIsRestoredAtEnableOnlyWhenAsked) {
    const bool reset = GetParam();
    Health& brute = Brute();
    EXPECT_EQ(brute.CurrentHealth, 7);
    brute.Damage(3, nullptr, 0.f, 0.f);
    EXPECT_EQ(brute.CurrentHealth, 4) << "a hit on a fresh health gets through";
    brute.gameObject().SetActive(false);
    brute.gameObject().SetActive(true);
    // The hit left 7 - 3 = 4. A reset goes back to the initial 7, not to the maximum of 10.
    EXPECT_EQ(brute.CurrentHealth, reset ? 7 : 4);

    Health& raptor = Spawn();
    engine.Tick(0.01f);
    EXPECT_EQ(raptor.CurrentHealth, 7);
    raptor.Damage(2, nullptr, 0.f, 0.f);
    raptor.gameObject().SetActive(false);
    // The pool holds one copy and may not grow, so the copy switched off above is the only one it
    // can return. This call also enables it again, which the next check depends on.
    EXPECT_EQ(&Spawn(), &raptor) << "the pool hands out the same copy again";
    EXPECT_EQ(raptor.CurrentHealth, reset ? 7 : 5);

    // Ten points are more than either variant has left, 7 or 5, so both must die.
    raptor.Damage(10, nullptr, 0.f, 0.f);
    EXPECT_TRUE(raptor.IsDead()) << "a health that kept its points can still be killed";
}

// Bool() supplies false and true, and the generator names the two runs Kept and Reset.
INSTANTIATE_TEST_SUITE_P(ResetHealthOnEnable, HealthStartingHealthTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Reset" : "Kept"; });

}  // namespace
}  // namespace framework
