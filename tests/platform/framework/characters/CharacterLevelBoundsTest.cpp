/*
 * Walks a character into the level's left bound and checks, frame by frame, that its collider's
 * left edge stops there. The ground continues beyond the bound, so nothing but the bound can hold
 * the character back.
 */
#include <gtest/gtest.h>

#include "engagement/ArenaFixture.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"

namespace brontovex {
namespace {

// A character standing on ground that runs past the level's left bound at x -10, walking left
// into that bound every frame.
class CharacterLevelBoundsTest : public ArenaFixture {
protected:
    // The ground is 100 wide and centred on 0, so it reaches x -50, with its top at y 0. The move
    // is set once and stays in force for the frames that follow.
    void LoadHeldHero(float x) {
        Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [100, 1] } } ] },
                { "id": "hero", "name": "Hero", "layer": "Player", "position": [)" +
                 std::to_string(x) + R"(, 0.5, 0], "components": [
                  { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" },
                  { "type": "PlatformerController" }, { "type": "CharacterHorizontalMovement" },
                  { "type": "CharacterLevelBounds" } ] })",
             "{}", R"({ "LevelBounds": { "min": [-10, -10, -1], "max": [200, 10, 1] } })");
        Get<framework::CharacterHorizontalMovement>("hero").SetHorizontalMove(-1.f);
    }
    // The bound holds the collider's edge, not the object's position, so the half width is taken
    // off the centre.
    float LeftEdge() {
        const auto box = Get<framework::PlatformerController>("hero").Bounds();
        return box.center.x - box.half.x;
    }
};

TEST_F(CharacterLevelBoundsTest, ACharacterHeldAgainstTheLeftBoundEndsEveryFrameOnIt) {
    // It reaches the bound, then keeps pushing into it.
    LoadHeldHero(-8.f);
    Frames(60);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(LeftEdge(), -10.f) << "frame " << frame;
    }
}

TEST_F(CharacterLevelBoundsTest, TheFrameThatCrossesTheBoundEndsOnIt) {
    LoadHeldHero(-9.55f);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        // Checked from the first frame, so an overshoot corrected a frame later would fail; the
        // 1e-5 allows for rounding.
        EXPECT_GE(LeftEdge(), -10.f - 1e-5f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(LeftEdge(), -10.f);
}

}  // namespace
}  // namespace brontovex
