/*
 * Checks that AIActionRunTowardsTarget runs at its target, stops near it, reports a missing target
 * and can fall back to the player. The raptor's brain starts with the hero as its target. Tests
 * either place the hero and call PerformAction by hand, to examine one decision, or let frames
 * pass so that brain, movement and run ability work together.
 */
#include <gtest/gtest.h>

#include "ai/AIActionRunTowardsTarget.h"
#include "ai/EnemyFixture.h"
#include "platform/engine/core/Log.h"

namespace brontovex {
namespace {

using Movements = framework::CharacterStates::MovementStates;

class AIActionRunTowardsTargetTest : public EnemyFixture {
protected:
    // `actionFields` is pasted in as the action's JSON fields, so it must be a complete object;
    // the default "{}" leaves them all as they are.
    void LoadRunner(const std::string& actionFields = "{}") {
        LoadEnemy(std::string(kWalker) + R"(, { "type": "AIActionRunTowardsTarget", "fields": )" + actionFields + " }",
                  "AIActionRunTowardsTarget", "", R"("Target": { "ref": "hero" },)");
    }
    AIActionRunTowardsTarget& Action() { return Get<AIActionRunTowardsTarget>("raptor"); }
};

TEST_F(AIActionRunTowardsTargetTest, RunsUntilStrictlyCloserThanTheMinimumDistanceMeasuredInFull) {
    LoadRunner();
    Frames(1);
    // The raptor stands at (0, 0.5). A hero at (0, 5.5) is 5 away when height counts, beyond the
    // minimum of 1, so the raptor keeps running. As the hero's x is not greater than its own, the
    // direction comes out as left.
    const struct {
        float heroX, heroY, input;
    } cases[] = {
        {1.f, 0.5f, 1.f},    // exactly MinimumDistance away: still runs
        {0.5f, 0.5f, 0.f},   // closer: stops
        {-3.f, 0.5f, -1.f},  // to the left
        {0.f, 5.5f, -1.f},   // straight overhead: far in full, and equal x runs left
    };
    for (const auto& c : cases) {
        PlaceHero(c.heroX, c.heroY);
        Action().PerformAction();
        EXPECT_EQ(Movement().horizontalMovement(), c.input) << c.heroX << ", " << c.heroY;
    }
}

TEST_F(AIActionRunTowardsTargetTest, StartsRunningOnceWalkingAndStopsRunningNearTheTarget) {
    LoadRunner();
    Settle();
    EXPECT_EQ(Raptor().MovementState.CurrentState, Movements::Running);
    EXPECT_EQ(Movement().MovementSpeed, 16.f);
    EXPECT_GT(Object("raptor").transform().position().x, 1.f);
    // Enough time to cover the rest of the way to the hero at x = 10 and come to a halt.
    Frames(60);
    EXPECT_EQ(Movement().horizontalMovement(), 0.f);
    EXPECT_EQ(Movement().MovementSpeed, Movement().WalkSpeed);
    EXPECT_NE(Raptor().MovementState.CurrentState, Movements::Running);
    // The tolerance of 2 is wider than the minimum distance of 1, because the raptor may travel a
    // little further after its input drops to zero.
    EXPECT_LT(std::abs(Object("raptor").transform().position().x - 10.f), 2.f) << "stopped near the hero";
}

TEST_F(AIActionRunTowardsTargetTest, WithoutATargetItSaysSoOnEveryPassAndStaysStill) {
    LoadRunner();
    Settle();
    // Taken away while the raptor is already running, so the checks below also show that the run
    // is ended and the walking speed restored.
    Brain().Target = nullptr;
    engine::LogCapture log;
    Frames(3);
    const std::string message = "Raptor contains an AIActionRunTowardsTarget but currently doesn't have a target set! Investigate";
    // Three frames give three equal messages: one on each pass, with no suppression of repeats.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{message, message, message}));
    EXPECT_EQ(Movement().horizontalMovement(), 0.f);
    EXPECT_EQ(Movement().MovementSpeed, Movement().WalkSpeed);
}

TEST_F(AIActionRunTowardsTargetTest, ForcingThePlayerTakesTheHeroOnlyWhenThereIsNoTarget) {
    LoadRunner(R"({ "ForcePlayerAsTarget": true })");
    Frames(1);
    Level().Players = {&Get<framework::Character>("hero")};
    // The hero is available in the player list, yet an existing target, even the ground, must not
    // be replaced.
    Brain().Target = &Object("ground");
    Action().PerformAction();
    EXPECT_EQ(Brain().Target.get(), &Object("ground"));
    Brain().Target = nullptr;
    Action().PerformAction();
    EXPECT_EQ(Brain().Target.get(), &Object("hero"));
}

}  // namespace
}  // namespace brontovex
