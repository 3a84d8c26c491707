/*
 * Runs the same two tests on a walking and a flying action that make the first player the brain's
 * target when they start. The start happens in the first frame, so the player list has to be
 * filled before it. Which target is in use is read from the sign of the horizontal input.
 */
#include <gtest/gtest.h>

#include "ai/AIActionFlyTowardsTargetForceAssignTarget.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "ai/EnemyFixture.h"
#include "platform/engine/core/Log.h"

namespace brontovex {
namespace {

// The walking and the flying force-assign actions, each with the ability it drives.
class ForceAssignTargetTest : public EnemyFixture, public ::testing::WithParamInterface<const char*> {
protected:
    bool Flying() const { return std::string(GetParam()) == "AIActionFlyTowardsTargetForceAssignTarget"; }
    void LoadForcer() {
        const std::string ability = Flying() ? R"({ "type": "CharacterFly" })" : R"({ "type": "CharacterHorizontalMovement" })";
        // The brain starts with the ground as its target, so a replaced target can be told from an
        // untouched one.
        LoadEnemy(ability + R"(, { "type": ")" + GetParam() + R"(" })", GetParam(), "", R"("Target": { "ref": "ground" },)");
    }
    float Input() { return Flying() ? Get<framework::CharacterFly>("raptor").horizontalMovement() : Movement().horizontalMovement(); }
    framework::AIAction& Action() { return Get<framework::AIAction>("raptor"); }
};

TEST_P(ForceAssignTargetTest, WithNoPlayerTheStartFailsOutOfRangeAndLeavesTheTargetWithTheAbilityBound) {
    engine::LogCapture log;
    LoadForcer();
    // The failure in the start does not come out of Frames; it ends up as one error in the log.
    Frames(1);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("index 0"), std::string::npos) << log.Texts(engine::LogLevel::Error)[0];
    EXPECT_EQ(Brain().Target.get(), &Object("ground"));
    PlaceHero(10.f, 0.5f);
    // The ground now lies to the left and the hero to the right, so an input of -1 proves that the
    // old target is followed.
    Object("ground").transform().set_position({-20.f, -0.5f, 0.f});
    Action().PerformAction();
    EXPECT_EQ(Input(), -1.f) << "the ability was bound before the failure";
}

TEST_P(ForceAssignTargetTest, TheHeroBecomesTheTargetOnceWhateverTheBrainHad) {
    LoadForcer();
    Level().Players = {&Get<framework::Character>("hero")};
    Frames(1);
    EXPECT_EQ(Brain().Target.get(), &Object("hero"));
    Action().PerformAction();
    EXPECT_EQ(Input(), 1.f);
    Brain().Target = &Object("ground");
    Frames(2);
    EXPECT_EQ(Brain().Target.get(), &Object("ground")) << "assigned at the start only";
}

INSTANTIATE_TEST_SUITE_P(WalkingAndFlying, ForceAssignTargetTest,
                         ::testing::Values("AIActionMoveTowardsTargetForceAssignTarget", "AIActionFlyTowardsTargetForceAssignTarget"));

}  // namespace
}  // namespace brontovex
