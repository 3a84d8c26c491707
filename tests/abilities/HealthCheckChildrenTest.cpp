/*
 * Checks which SpriteRenderer HealthCheckChildren picks to flicker and which colour it treats as
 * the one to return to. The fixture holds one engine and a bare parent object. Tests hang sprites
 * on that object or its children, add the health component last, and tick once before reading the
 * pick.
 */
#include <gtest/gtest.h>

#include "abilities/HealthCheckChildren.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace brontovex {
namespace {

class HealthCheckChildrenTest : public ::testing::Test {
protected:
    engine::SpriteRenderer& Sprite(engine::GameObject& on, engine::Color color) {
        auto& renderer = on.AddComponent<engine::SpriteRenderer>();
        renderer.color = color;
        return renderer;
    }

    const engine::Color green{0.f, 1.f, 0.f, 1.f};
    const engine::Color blue{0.f, 0.f, 1.f, 1.f};
    // Must stay declared above `pterodactyl`, whose initialiser calls CreateObject on it: members
    // are initialised in declaration order.
    engine::Engine engine;
    engine::GameObject& pterodactyl = engine.CreateObject("Pterodactyl");
};

TEST_F(HealthCheckChildrenTest, TheFirstActiveChildsSpriteFlickersAndItsColourIsTheInitialOne) {
    engine::GameObject& hidden = engine.CreateObject("Hidden", &pterodactyl);
    Sprite(hidden, blue);
    // The inactive child is created before the active one, so a pick that ignored the active flag
    // would return the blue sprite.
    hidden.SetActive(false);
    engine::GameObject& model = engine.CreateObject("Model", &pterodactyl);
    engine::SpriteRenderer& sprite = Sprite(model, green);
    auto& health = pterodactyl.AddComponent<HealthCheckChildren>();
    engine.Tick(0.025f);
    EXPECT_EQ(health.flickerRenderer(), &sprite);
    EXPECT_EQ(health.initialColor(), green);

    health.Damage(1, nullptr, 0.1f, 0.f);
    EXPECT_EQ(sprite.color, health.FlickerColor);
    // Six ticks of 0.025 s make 0.15 s, longer than the 0.1 passed to Damage.
    for (int i = 0; i < 6; ++i) engine.Tick(0.025f);
    EXPECT_EQ(sprite.color, green);
}

TEST_F(HealthCheckChildrenTest, ASpriteOnItsOwnObjectComesFirst) {
    engine::SpriteRenderer& own = Sprite(pterodactyl, blue);
    Sprite(engine.CreateObject("Model", &pterodactyl), green);
    auto& health = pterodactyl.AddComponent<HealthCheckChildren>();
    engine.Tick(0.025f);
    EXPECT_EQ(health.flickerRenderer(), &own);
    EXPECT_EQ(health.initialColor(), blue);
}

}  // namespace
}  // namespace brontovex
