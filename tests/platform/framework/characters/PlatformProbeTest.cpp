#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/characters/PlatformProbe.h"

namespace framework {
namespace {

using engine::Vector2;

// Scenery of every kind a controller's rays meet: solid boxes, a slope, a circle, a one-way
// platform, a trigger, a disabled collider, an inactive object and a box on a layer outside the
// masks. A probe's cast must find what the world's ray cast finds.
class PlatformProbeTest : public ::testing::Test {
protected:
    PlatformProbeTest() {
        Box("Floor", 8, {0.f, -0.5f}, {20.f, 1.f});
        Box("Wall", 8, {3.f, 1.f}, {1.f, 2.f});
        Box("Slope", 8, {-4.f, 0.f}, {2.f, 2.f}).gameObject().transform().set_rotation(30.f);
        Box("OneWay", 11, {0.f, 2.5f}, {2.f, 0.2f});
        Box("Sensor", 8, {-1.5f, 1.f}, {0.5f, 2.f}).isTrigger = true;
        Box("Off", 8, {1.5f, 1.f}, {0.5f, 2.f}).set_enabled(false);
        Box("Gone", 8, {1.f, 3.5f}, {0.5f, 0.5f}).gameObject().SetActive(false);
        Box("Enemy", 13, {-2.f, 1.f}, {0.5f, 0.5f});
        auto& ball = engine.CreateObject("Ball");
        ball.set_layer(8);
        ball.transform().set_position({-2.f, 3.f, 0.f});
        ball.AddComponent<engine::CircleCollider2D>();
        engine.Tick(1.f / 60.f);
    }

    engine::BoxCollider2D& Box(const char* name, int layer, Vector2 at, Vector2 size) {
        engine::GameObject& object = engine.CreateObject(name);
        object.set_layer(layer);
        object.transform().set_position({at.x, at.y, 0.f});
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        box.OnValidate();
        return box;
    }

    engine::Engine engine;
};

TEST_F(PlatformProbeTest, ACastFindsWhatTheWorldsRayCastFinds) {
    const engine::LayerMask platforms{(1u << 8) | (1u << 11) | (1u << 12)};
    const engine::LayerMask solid{1u << 8};
    PlatformProbe probe;
    probe.Gather(engine.FindObjectOfType<engine::BoxCollider2D>(), {{-6.f, -2.f}, {6.f, 5.f}}, platforms);
    const struct {
        Vector2 origin;
        Vector2 direction;
        float distance;
        engine::LayerMask mask;
    } rays[] = {
        {{0.f, 1.f}, {0.f, -1.f}, 2.f, platforms},    // the floor
        {{0.f, 1.f}, {1.f, 0.f}, 4.f, solid},         // the wall, past the disabled box
        {{0.f, 1.f}, {-1.f, 0.f}, 5.f, solid},        // past the trigger and the enemy, to the slope
        {{0.f, 1.f}, {0.f, 1.f}, 3.f, platforms},     // the one-way platform from below
        {{0.f, 1.f}, {0.f, 1.f}, 3.f, solid},         // nothing: one-way left out, inactive box
        {{-2.f, 4.5f}, {0.f, -1.f}, 3.f, platforms},  // the ball
        {{-4.5f, 4.f}, {0.f, -1.f}, 5.f, platforms},  // the slope's top face
        {{0.f, 1.f}, {1.f, 1.f}, 3.f, platforms},     // a diagonal to the wall's corner region
        {{0.f, 1.f}, {0.f, -1.f}, 0.5f, platforms},   // too short to reach the floor
        {{0.f, 1.f}, {0.f, 0.f}, 2.f, platforms},     // no direction
    };
    for (const auto& ray : rays) {
        const engine::RaycastHit2D expected = engine::Physics2D::Raycast(ray.origin, ray.direction, ray.distance, ray.mask);
        const engine::RaycastHit2D actual = probe.Raycast(ray.origin, ray.direction, ray.distance, ray.mask);
        SCOPED_TRACE(testing::Message() << "from (" << ray.origin.x << ", " << ray.origin.y << ") towards (" << ray.direction.x << ", "
                                        << ray.direction.y << ")");
        EXPECT_EQ(actual.collider, expected.collider);
        if (!expected) continue;
        EXPECT_FLOAT_EQ(actual.distance, expected.distance);
        EXPECT_FLOAT_EQ(actual.fraction, expected.fraction);
        EXPECT_FLOAT_EQ(actual.normal.x, expected.normal.x);
        EXPECT_FLOAT_EQ(actual.normal.y, expected.normal.y);
        EXPECT_FLOAT_EQ(actual.point.x, expected.point.x);
        EXPECT_FLOAT_EQ(actual.point.y, expected.point.y);
    }
}

TEST_F(PlatformProbeTest, WithoutAColliderInTheWorldEveryCastGoesToTheWorld) {
    PlatformProbe probe;
    probe.Gather(nullptr, {{-1.f, -1.f}, {1.f, 1.f}}, engine::LayerMask{1u << 8});
    const engine::RaycastHit2D hit = probe.Raycast({0.f, 1.f}, {1.f, 0.f}, 4.f, engine::LayerMask{1u << 8});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

}  // namespace
}  // namespace framework
