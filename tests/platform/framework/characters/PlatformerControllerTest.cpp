/*
 * Follows a 1 x 1 character against single platforms: a fall that ends on the ground, a one-way
 * platform entered from below, and a wall. The fixture's helpers put a platform and a hero into
 * the engine, and Run moves time on in frames of 1/60 s, so that a test can look at the state in
 * mid-course as well as at the end.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {
namespace {

constexpr int kPlatformsLayer = 8;
constexpr int kOneWayLayer = 11;

class PlatformerControllerTest : public ::testing::Test {
protected:
    // A platform of the given layer whose top is at y = 0, from x = -5 to 5.
    void Platform(int layer, engine::Vector3 center = {0.f, -0.5f, 0.f}, engine::Vector2 size = {10.f, 1.f}) {
        engine::GameObject& object = engine.CreateObject("Platform");
        object.set_layer(layer);
        object.transform().set_position(center);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        box.OnValidate();
    }
    // A 1 x 1 character centred at `at`.
    PlatformerController& Character(engine::Vector3 at) {
        engine::GameObject& object = engine.CreateObject("Hero");
        object.transform().set_position(at);
        object.AddComponent<engine::BoxCollider2D>();
        return object.AddComponent<PlatformerController>();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.f / 60.f);
    }

    engine::Engine engine;
};

TEST_F(PlatformerControllerTest, AFallingCharacterLandsOnAPlatformAndStaysGrounded) {
    Platform(kPlatformsLayer);
    PlatformerController& hero = Character({0.f, 3.f, 0.f});
    // A sixth of a second, too short for the 2.5 units between the hero's lower edge and the
    // platform.
    Run(10);
    EXPECT_TRUE(hero.State.IsFalling);
    Run(110);
    EXPECT_TRUE(hero.State.IsGrounded);
    EXPECT_FALSE(hero.State.IsFalling);
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 2 * PlatformerController::SkinWidth);
    // Exactly zero: gravity must not build up speed while the hero stands.
    EXPECT_EQ(hero.Speed.y, 0.f);
}

TEST_F(PlatformerControllerTest, AOneWayPlatformOnlyStopsAFall) {
    Platform(kOneWayLayer);
    PlatformerController& hero = Character({0.f, -2.f, 0.f});
    hero.SetVerticalForce(15.f);
    Run(30);
    // Its centre is now above the resting height of 0.5, so it has passed through the platform
    // from below.
    EXPECT_GT(hero.transform().position().y, 0.5f);
    Run(120);
    EXPECT_TRUE(hero.State.IsGrounded);
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 2 * PlatformerController::SkinWidth);
}

TEST_F(PlatformerControllerTest, AWallStopsHorizontalMovement) {
    // The left face is at x = 2.5, so the hero's centre must stop at 2.
    Platform(kPlatformsLayer, {3.f, 0.f, 0.f}, {1.f, 10.f});
    PlatformerController& hero = Character({0.f, 0.f, 0.f});
    // There is no floor here; under gravity the hero would fall, and y could not stay exactly 0.
    hero.GravityActive(false);
    // As a walking ability would, the force is given again every frame.
    for (int i = 0; i < 60; ++i) {
        hero.SetHorizontalForce(6.f);
        Run(1);
    }
    EXPECT_TRUE(hero.State.IsCollidingRight);
    EXPECT_NEAR(hero.transform().position().x, 2.f, 2 * PlatformerController::SkinWidth);
    EXPECT_EQ(hero.transform().position().y, 0.f);
}

}  // namespace
}  // namespace framework
