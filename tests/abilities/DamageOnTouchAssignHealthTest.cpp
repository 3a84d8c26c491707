/*
 * Checks which health pays when a contact-damage area hurts itself: the assigned one, else the one
 * on its own object, else none. The boss and its weak spot carry separate healths, so each test
 * can tell from the numbers who was charged. Area prepares the component and wakes it, then Touch
 * delivers one contact.
 */
#include <gtest/gtest.h>

#include <functional>

#include "abilities/DamageOnTouchAssignHealth.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/framework/health/Health.h"

namespace brontovex {
namespace {

constexpr int kPlayerLayer = 10;

// A weak spot (a contact-damage area that takes 4 self-damage per touch) on a child of the boss.
class DamageOnTouchAssignHealthTest : public ::testing::Test {
protected:
    DamageOnTouchAssignHealthTest() {
        RegisterAllTypes(engine.registry());
        // 20 differs from the 10 that a health on the weak spot starts with, so the two cannot be
        // confused.
        bossHealth.InitialHealth = bossHealth.CurrentHealth = 20;
        hero.set_layer(kPlayerLayer);
        hero.AddComponent<engine::BoxCollider2D>();
    }

    // The area on `on`, woken after `configure` has set its editor fields.
    DamageOnTouchAssignHealth& Area(engine::GameObject& on,
                                    const std::function<void(engine::LoadContext&, DamageOnTouchAssignHealth&)>& configure = {}) {
        // The object has to be inactive before the component is added, or it would wake before its
        // reference is set. The fixups run before the activation for the same reason.
        on.SetActive(false);
        auto& area = on.AddComponent<DamageOnTouchAssignHealth>();
        area.DamageTakenEveryTime = 4;
        area.DamageTakenInvincibilityDuration = 0.f;
        engine::LoadContext context("test", engine);
        context.DeclareId("boss", boss);
        if (configure) configure(context, area);
        context.RunFixups();
        on.SetActive(true);
        return area;
    }
    // Calls the trigger handler directly with the hero's collider, so a touch needs no physics
    // step and happens exactly once.
    void Touch(DamageOnTouchAssignHealth& area) { area.OnTriggerEnter2D(*hero.GetComponent<engine::Collider2D>()); }

    // The engine comes first because the references below are initialized from it in declaration
    // order.
    engine::Engine engine;
    engine::GameObject& boss = engine.CreateObject("TRex");
    framework::Health& bossHealth = boss.AddComponent<framework::Health>();
    engine::GameObject& weakSpot = engine.CreateObject("WeakSpot", &boss);
    engine::GameObject& hero = engine.CreateObject("Hero");
};

// Both healths are present, so this also settles precedence: the boss goes from 20 to 16 and the
// weak spot's own stays at 10.
TEST_F(DamageOnTouchAssignHealthTest, SelfDamageGoesToTheAssignedHealth) {
    framework::Health& ownHealth = weakSpot.AddComponent<framework::Health>();
    auto& area = Area(weakSpot, [](engine::LoadContext& context, DamageOnTouchAssignHealth& a) {
        engine::SceneLoader::ApplyFields(a, {{"assignedHealth", {{"ref", "boss"}}}}, context);
    });
    Touch(area);
    EXPECT_EQ(area.ownHealth(), &bossHealth);
    EXPECT_EQ(bossHealth.CurrentHealth, 16);
    EXPECT_EQ(ownHealth.CurrentHealth, 10);
}

TEST_F(DamageOnTouchAssignHealthTest, WithoutAnAssignedHealthTheOneOnItsObjectTakesIt) {
    framework::Health& ownHealth = weakSpot.AddComponent<framework::Health>();
    auto& area = Area(weakSpot);
    Touch(area);
    // One touch costs 4: 10 - 4 = 6.
    EXPECT_EQ(ownHealth.CurrentHealth, 6);
    EXPECT_EQ(bossHealth.CurrentHealth, 20);
}

TEST_F(DamageOnTouchAssignHealthTest, WithNeitherNoSelfDamageIsTaken) {
    auto& area = Area(weakSpot);
    Touch(area);
    EXPECT_EQ(area.ownHealth(), nullptr);
    // The weak spot is a child of the boss, yet the parent's health is not picked up as a
    // fallback.
    EXPECT_EQ(bossHealth.CurrentHealth, 20);
}

}  // namespace
}  // namespace brontovex
