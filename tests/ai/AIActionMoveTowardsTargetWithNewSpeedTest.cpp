/*
 * Checks the horizontal input that a single PerformAction call produces for a hero at a chosen
 * spot. LoadWalker builds a raptor with the given `newSpeed` and the hero as its target;
 * InputWithHeroAt moves the hero, calls the action by hand and reads the input back from the
 * movement ability.
 */
#include <gtest/gtest.h>

#include "ai/AIActionMoveTowardsTargetWithNewSpeed.h"
#include "ai/EnemyFixture.h"

namespace brontovex {
namespace {

class AIActionMoveTowardsTargetWithNewSpeedTest : public EnemyFixture {
protected:
    void LoadWalker(float newSpeed) {
        LoadEnemy(
            R"({ "type": "CharacterHorizontalMovement" }, { "type": "AIActionMoveTowardsTargetWithNewSpeed", "fields": { "newSpeed": )" +
                std::to_string(newSpeed) + " } }",
            "AIActionMoveTowardsTargetWithNewSpeed", "", R"("Target": { "ref": "hero" },)");
        // One frame lets the loaded components start before PerformAction is called on them.
        Frames(1);
    }
    float InputWithHeroAt(float x, float y) {
        PlaceHero(x, y);
        // No frame runs between placing the hero and reading the input, so the raptor cannot move
        // and spoil the distance of the case.
        Get<AIActionMoveTowardsTargetWithNewSpeed>("raptor").PerformAction();
        return Movement().horizontalMovement();
    }
};

TEST_F(AIActionMoveTowardsTargetWithNewSpeedTest, TheInputIsNewSpeedTowardsTheTargetMeasuredAlongXOnly) {
    const struct {
        float newSpeed, heroX, heroY, input;
    } cases[] = {
        {0.5f, 5.f, 0.5f, 0.5f},   {0.5f, -5.f, 0.5f, -0.5f}, {0.5f, 0.f, 8.f, 0.f},  // right overhead: no horizontal distance, so it stops
        {0.5f, 1.f, 0.5f, 0.5f},                                                      // exactly MinimumDistance along x: still walks
        {0.f, 5.f, 0.5f, 0.f},                                                        // newSpeed 0 never moves
        {-0.5f, 5.f, 0.5f, -0.5f},                                                    // a negative newSpeed walks away
    };
    for (const auto& c : cases) {
        LoadWalker(c.newSpeed);
        EXPECT_EQ(InputWithHeroAt(c.heroX, c.heroY), c.input) << c.newSpeed << " " << c.heroX << ", " << c.heroY;
    }
}

TEST_F(AIActionMoveTowardsTargetWithNewSpeedTest, WithoutATargetTheHeroIsTakenAndWithoutAHeroItStops) {
    LoadWalker(1.f);
    Brain().Target = nullptr;
    // With no target in the brain, the action takes the hero from this list and stores it as the
    // new target.
    Level().Players = {&Get<framework::Character>("hero")};
    EXPECT_EQ(InputWithHeroAt(5.f, 0.5f), 1.f);
    EXPECT_EQ(Brain().Target.get(), &Object("hero"));
    Level().Players.clear();
    // Cleared again because the call above stored the hero; with a target in place the empty
    // player list would not be consulted.
    Brain().Target = nullptr;
    EXPECT_THROW(Get<AIActionMoveTowardsTargetWithNewSpeed>("raptor").PerformAction(), engine::IndexOutOfRangeError);
    EXPECT_EQ(Brain().Target.get(), nullptr);
}

}  // namespace
}  // namespace brontovex
