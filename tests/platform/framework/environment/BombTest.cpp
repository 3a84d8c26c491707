/*
 * Takes a pooled bomb through its life by switching its object on and letting time run: armed,
 * flickering, exploded and inactive again. The fixture sets the object up while it is inactive, so
 * each SetActive(true) in the test stands for the pool handing it out. The second round shows that
 * the bomb can be used again after the first.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/environment/Bomb.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {
namespace {

// 1/64 is exact in binary, so 0.75 s divides into 48 frames and the cast in Run cuts none off.
constexpr float kFrame = 1.f / 64.f;
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};

// A pooled bomb with a green sprite and a damage area: flicker at 0.5 s, explosion at 1 s, area
// on until 1.5 s.
class BombTest : public ::testing::Test {
protected:
    BombTest() {
        object.SetActive(false);
        object.AddComponent<PoolableObject>();
        object.AddComponent<engine::SpriteRenderer>().color = kGreen;
        area.isTrigger = true;
        bomb.DamageAreaCollider = &area;
        bomb.TimeBeforeFlicker = 0.5f;
        bomb.TimeBeforeExplosion = 1.f;
        bomb.DamageAreaActiveDuration = 0.5f;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.Tick(kFrame);
    }
    engine::SpriteRenderer& Renderer() { return *object.GetComponent<engine::SpriteRenderer>(); }

    engine::Engine engine;
    engine::GameObject& object = engine.CreateObject("Bomb");
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    Bomb& bomb = object.AddComponent<Bomb>();
};

TEST_F(BombTest, ThePlainBombHidesItsSpriteAtTheExplosionAndGoesBackToItsPoolInItsOwnColour) {
    object.SetActive(true);
    EXPECT_FALSE(area.enabled()) << "the area is off while armed";
    Run(0.75f);
    EXPECT_TRUE(Renderer().enabled());
    Run(0.25f);
    EXPECT_TRUE(area.enabled());
    EXPECT_FALSE(Renderer().enabled());
    Run(0.5f);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(Renderer().enabled());
    // The flicker may have changed the colour, so it has to be back before the next use.
    EXPECT_EQ(Renderer().color, kGreen);
    EXPECT_FALSE(area.enabled());

    object.SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(object.activeSelf()) << "a second hand-out arms the bomb anew";
    EXPECT_FALSE(area.enabled());
    Run(1.f);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace framework
