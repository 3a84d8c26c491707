/*
 * Checks a Projectile's direction, rotation and mirroring, its flight, its return to the pool at
 * the ground, the damage it does on contact, and its refusal of numbers too large to fly with.
 * Fireball and Box build the objects, and Frames moves time forward in equal steps. Most expected
 * positions follow from Direction times Speed times the elapsed seconds, so step sizes and frame
 * counts belong together and must be changed together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/PoolableObject.h"
#include "platform/framework/weapons/Projectile.h"

namespace framework {
namespace {

constexpr int kPlatformsLayer = 8;
constexpr int kPlayerLayer = 10;

class ProjectileTest : public ::testing::Test {
protected:
    // A pooled fireball at `position` whose contact damage (3 points) is armed: a trigger box on a
    // kinematic body.
    Projectile& Fireball(engine::Vector3 position) {
        engine::GameObject& object = engine.CreateObject("Fireball");
        object.transform().set_position(position);
        object.AddComponent<PoolableObject>();
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        body.OnValidate();
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.OnValidate();
        object.AddComponent<DamageOnTouch>().DamageCaused = 3;
        return object.AddComponent<Projectile>();
    }
    // A solid box without a body, which serves as floor or as hero. The layer decides what a
    // projectile makes of it, so callers choose it with care.
    engine::GameObject& Box(const char* name, int layer, engine::Vector3 position, engine::Vector2 size) {
        engine::GameObject& object = engine.CreateObject(name);
        object.set_layer(layer);
        object.transform().set_position(position);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        box.OnValidate();
        return object;
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Tick(dt);
    }

    engine::Engine engine;
};

TEST_F(ProjectileTest, SetDirectionTakesWhatItsOptionsAllowAndMirrorsAgainstTheSpawnersFacing) {
    // One set of options with the direction, rotation and horizontal scale expected from it. The
    // object starts at rotation 30 and scale 2, so a kept value can be told from a new one.
    struct Case {
        const char* what;
        bool directionCanBeChanged;
        bool faceDirection;
        bool facingRight;
        bool spawnerFacingRight;
        engine::Vector3 direction;
        float rotation;
        float scaleX;
    };
    // The sign of the scale depends only on whether the two facings differ: true against false
    // gives -2, equal ones give 2. The third case keeps the default direction (-1, 0, 0) but still
    // turns to 90, and the fourth keeps rotation 30 but is still mirrored, so the options act
    // independently.
    for (const Case c : {Case{"every option on, facing the other way", true, true, true, false, {0.f, -4.f, 0.f}, 90.f, -2.f},
                         Case{"same facing", true, true, false, false, {0.f, -4.f, 0.f}, 90.f, 2.f},
                         Case{"keeps its own direction", false, true, true, true, {-1.f, 0.f, 0.f}, 90.f, 2.f},
                         Case{"keeps its own rotation", true, false, true, false, {0.f, -4.f, 0.f}, 30.f, -2.f}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = engine.CreateObject("Fireball");
        object.transform().set_rotation(30.f);
        object.transform().set_localScale({2.f, 1.f, 1.f});
        Projectile& projectile = object.AddComponent<Projectile>();
        projectile.DirectionCanBeChangedBySpawner = c.directionCanBeChanged;
        projectile.FaceDirection = c.faceDirection;
        projectile.ProjectileIsFacingRight = c.facingRight;
        projectile.SetDirection({0.f, -4.f, 0.f}, 90.f, c.spawnerFacingRight);
        // Handed out again by its pool: mirroring starts from the recorded scale, not the last one.
        projectile.SetDirection({0.f, -4.f, 0.f}, 90.f, c.spawnerFacingRight);
        EXPECT_EQ(projectile.Direction, c.direction);
        EXPECT_FLOAT_EQ(object.transform().rotation(), c.rotation);
        // Mirroring the current scale at each call would have turned 2 into -2 and back into 2 in
        // the first case.
        EXPECT_FLOAT_EQ(object.transform().localScale().x, c.scaleX);
    }
}

TEST_F(ProjectileTest, FliesByItselfAtDirectionTimesSpeed) {
    Projectile& projectile = Fireball({1.f, 2.f, 0.f});
    projectile.Speed = 2.f;
    projectile.SetDirection({3.f, -1.f, 0.f}, 0.f, true);
    // Eight frames of 0.25 are 2 seconds, so x grows by 3 * 2 * 2 = 12 and y falls by 1 * 2 * 2 =
    // 4. A quarter is exact in binary, which keeps the sum free of rounding. No body velocity is
    // set here; the projectile moves itself.
    Frames(8, 0.25f);
    const engine::Vector3 position = projectile.transform().position();
    EXPECT_FLOAT_EQ(position.x, 1.f + 12.f);
    EXPECT_FLOAT_EQ(position.y, 2.f - 4.f);
}

TEST_F(ProjectileTest, GoesBackToItsPoolWhenItsPathMeetsTheGroundAndOnlyTheGround) {
    struct Case {
        const char* what;
        int floorLayer;
        bool returned;
    };
    // The two cases differ only in the floor's layer, so the outcome can be put down to it.
    for (const Case c : {Case{"a floor on Platforms", kPlatformsLayer, true}, Case{"a floor on Default", 0, false}}) {
        SCOPED_TRACE(c.what);
        // The floor's top is at y = -4.5; the fireball falls 1 unit a frame from y = 0.
        engine::GameObject& floor = Box("Floor", c.floorLayer, {0.f, -5.f, 0.f}, {20.f, 1.f});
        Projectile& projectile = Fireball({0.f, 0.f, 0.f});
        projectile.SetDirection({0.f, -10.f, 0.f}, 0.f, true);
        // After four frames the fireball is at y = -4, still above the floor. The fifth step would
        // end at -5, beyond the top, so that is the frame in which it has to be stopped.
        Frames(4, 0.1f);
        ASSERT_TRUE(projectile.gameObject().activeSelf());
        Frames(1, 0.1f);
        EXPECT_EQ(!projectile.gameObject().activeSelf(), c.returned);
        if (c.returned) {
            EXPECT_GE(projectile.transform().position().y, -4.5f) << "it stops short of the ground";
        }
        // Both objects are destroyed and a frame is run to complete this, so the next case does
        // not meet an old floor.
        engine.Destroy(projectile.gameObject());
        engine.Destroy(floor);
        Frames(1, 0.1f);
    }
}

TEST_F(ProjectileTest, HurtsWhatItFliesIntoThroughItsContactDamage) {
    // The hero is 1 wide, so its left side is at x = 2.5. The fireball covers 1.5 units a frame
    // from x = -3 and is at 0 after two frames, well short of it.
    engine::GameObject& hero = Box("Hero", kPlayerLayer, {3.f, 0.f, 0.f}, {1.f, 2.f});
    Health& heroHealth = hero.AddComponent<Health>();
    Projectile& projectile = Fireball({-3.f, 0.f, 0.f});
    projectile.SetDirection({6.f, 0.f, 0.f}, 0.f, true);
    Frames(2, 0.25f);
    EXPECT_EQ(heroHealth.CurrentHealth, 10) << "not there yet";
    // Four more frames carry it into the hero. Health drops from 10 to 7, a single hit of 3,
    // though the two may overlap for more than one frame.
    Frames(4, 0.25f);
    EXPECT_EQ(heroHealth.CurrentHealth, 7);
}

TEST_F(ProjectileTest, ANumberBeyondFlightIsRefusedWithAClearError) {
    engine::LogCapture log;
    Projectile& projectile = Fireball({0.f, 0.f, 0.f});
    // The check comes before the assignment, so Direction still has its default (-1, 0, 0) after
    // the throw.
    EXPECT_THROW(projectile.SetDirection({std::numeric_limits<float>::infinity(), 0.f, 0.f}, 0.f, true), engine::EngineError);
    EXPECT_EQ(projectile.Direction, (engine::Vector3{-1.f, 0.f, 0.f}));

    // Speed is a plain field, so a bad value is only noticed in flight. The tick then logs an
    // error and switches the projectile off where it is, rather than throwing out of the frame.
    projectile.Speed = 1e30f;
    Frames(1, 0.1f);
    EXPECT_FALSE(projectile.gameObject().activeSelf());
    EXPECT_EQ(projectile.transform().position(), (engine::Vector3{0.f, 0.f, 0.f}));
    // The list has one entry, so the refused SetDirection reported itself by its exception alone
    // and not in the log.
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Fireball: a projectile's Speed times its Direction must be finite and at most 1000 units a second"});
}

}  // namespace
}  // namespace framework
