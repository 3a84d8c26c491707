/*
 * Exercises the boss's stomp, roar and preparing pose by starting and stopping them directly and
 * then advancing the engine a chosen number of frames. Fields that differ from the fixture's
 * defaults are put into its strings before LoadBoss, which builds them into the scene. Effects are
 * read from the outside: animator booleans, the rain spawner's status, the number of wave copies
 * and the collider box. Tests of delays use 0.25 s frames, which binary floats hold exactly, so
 * the boundary cases do not depend on rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "abilities/BossFixture.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {
namespace {

using BossAbilitiesTest = BossFixture;

// Names the ability instead of holding it, because the parameters exist before LoadBoss has
// created any component.
enum class BossAbility { Stomp, Roar, Prepare };

struct AnimatedAbility {
    BossAbility ability;
    const char* parameter;
};

// One test body runs for each ability, with GetParam() choosing both the calls made and the
// animator boolean read.
class BossAbilityAnimatorTest : public BossFixture, public ::testing::WithParamInterface<AnimatedAbility> {
protected:
    // Hides the difference in entry points: the stomp and the roar are driven through
    // OnStartAbility and OnStopAbility, the pose through StartAbility and StopAbility.
    void Use(bool inUse) {
        switch (GetParam().ability) {
            case BossAbility::Stomp:
                inUse ? Stomp().OnStartAbility() : Stomp().OnStopAbility();
                break;
            case BossAbility::Roar:
                inUse ? Roar().OnStartAbility() : Roar().OnStopAbility();
                break;
            case BossAbility::Prepare:
                inUse ? Prepare().StartAbility() : Prepare().StopAbility();
                break;
        }
    }
};

// In use and not in use are shown every frame: a flag changed behind the ability's back is put
// right by the next frame.
TEST_P(BossAbilityAnimatorTest, TheAnimatorShowsWhetherTheAbilityIsInUseEveryFrame) {
    LoadBoss();
    const char* parameter = GetParam().parameter;
    Frames(2);
    EXPECT_FALSE(Animator().GetBool(parameter)) << "not in use at the start";
    Use(true);
    Frames(1);
    EXPECT_TRUE(Animator().GetBool(parameter));
    Animator().SetBool(parameter, false);
    Frames(1);
    EXPECT_TRUE(Animator().GetBool(parameter)) << "shown again in the next frame";
    Use(false);
    Frames(1);
    EXPECT_FALSE(Animator().GetBool(parameter));
    Animator().SetBool(parameter, true);
    Frames(1);
    EXPECT_FALSE(Animator().GetBool(parameter));
}

// The parameter name doubles as the test name's suffix, so it has to be unique in this list and
// made of characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(EachBossAbility, BossAbilityAnimatorTest,
                         ::testing::Values(AnimatedAbility{BossAbility::Stomp, "Stomping"}, AnimatedAbility{BossAbility::Roar, "Roaring"},
                                           AnimatedAbility{BossAbility::Prepare, "Preparing"}),
                         [](const auto& info) { return std::string(info.param.parameter); });

// The stomp waits its delay (the spawner untouched), then rains: the spawner is switched on in the
// first frame whose subtraction takes the remaining delay below 0.
TEST_F(BossAbilitiesTest, TheStompWaitsItsWholeDelayThenRains) {
    constexpr float kQuarter = 0.25f;
    stompFields = R"("initialDelay": 0.5)";
    LoadBoss();
    Stomp().OnStartAbility();
    // Two frames give 0.5 - 0.25 - 0.25 = 0, which still counts as waiting; the third takes the
    // rest to -0.25 and starts the rain.
    Frames(2, kQuarter);
    EXPECT_FALSE(Raining()) << "0.5 s have passed, the delay is not below 0";
    EXPECT_EQ(Read(Stomp(), "initialDelayElapsed"), 0.f);
    Frames(1, kQuarter);
    EXPECT_TRUE(Raining());
}

// With no delay left to use up, the first frame's subtraction already goes below 0, but the switch
// still belongs to the frame and not to the start call.
TEST_F(BossAbilitiesTest, AStompWithoutDelayRainsInTheFirstFrameAfterItsStart) {
    LoadBoss();
    Stomp().OnStartAbility();
    EXPECT_FALSE(Raining()) << "the start alone switches nothing";
    Frames(1);
    EXPECT_TRUE(Raining());
}

TEST_F(BossAbilitiesTest, AStompStoppedDuringItsDelayLeavesTheSpawnerOffAndTheNextStartWaitsAgain) {
    constexpr float kQuarter = 0.25f;
    stompFields = R"("initialDelay": 0.5)";
    LoadBoss();
    Stomp().OnStartAbility();
    Frames(2, kQuarter);
    Stomp().OnStopAbility();
    // Stopping refills the counter from 0 to the full 0.5, which is why the next start needs three
    // frames again instead of one.
    EXPECT_EQ(Read(Stomp(), "initialDelayElapsed"), 0.5f);
    Frames(4, kQuarter);
    EXPECT_FALSE(Raining());
    Stomp().OnStartAbility();
    Frames(2, kQuarter);
    EXPECT_FALSE(Raining()) << "the full delay again";
    Frames(1, kQuarter);
    EXPECT_TRUE(Raining());
    Stomp().OnStopAbility();
    EXPECT_FALSE(Raining());
}

TEST_F(BossAbilitiesTest, WhileRainingASpawnerSwitchedOffByAnythingElseIsOnAgainNextFrame) {
    LoadBoss();
    Stomp().OnStartAbility();
    // Once it rains, the ability sets the status in each frame, so a foreign switch-off lasts no
    // longer than until the next one.
    Frames(3);
    Get<FireballSpawner>("rain").SetSpawnerStatus(false);
    Frames(1);
    EXPECT_TRUE(Raining());
}

TEST_F(BossAbilitiesTest, AStompWithoutSpawnerFailsAsANullReferenceAndTheGameGoesOn) {
    stompFields = R"("fireballSpawner": null)";
    LoadBoss();
    Stomp().OnStartAbility();
    // Captured only from here on, so the single error counted is the one from the frame that tries
    // to switch the missing spawner.
    engine::LogCapture log;
    Frames(1);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // Called directly, the stop throws to its caller instead of being logged by the frame loop.
    // The in-use flag is cleared all the same, so the ability does not stay stuck in use.
    EXPECT_THROW(Stomp().OnStopAbility(), engine::NullReferenceError);
    EXPECT_FALSE(Stomp().AbilityInUse());
}

// Each start brings one large wave after the delay (left point first, the right one 0.3 s later),
// whether or not the ability has been stopped meanwhile; the feedbacks follow start and stop.
TEST_F(BossAbilitiesTest, EachRoarBringsALargeWaveAfterItsDelayEvenWhenStoppedMeanwhile) {
    roarFields = R"("initialDelay": 0.5)";
    LoadBoss();
    Roar().OnStartAbility();
    Frames(1, 0.25f);
    // The second start comes at 0.25 s, while the first delay is running, and does not replace it.
    // The left enemies are due at 0.5 and 0.75 s, the right ones at 0.8 and 1.05 s, which the 0.25
    // s frames show at 1.0 and 1.25 s.
    Roar().OnStartAbility();
    Roar().OnStopAbility();
    EXPECT_EQ(Get<framework::FeedbackPlayer>("roarStart").playCount(), 2);
    EXPECT_EQ(Get<framework::FeedbackPlayer>("roarStop").playCount(), 1);
    EXPECT_FALSE(Roar().AbilityInUse());
    EXPECT_EQ(WaveEnemies(), 0);
    Frames(1, 0.25f);
    EXPECT_EQ(WaveEnemies(), 1) << "the first wave's left enemy";
    Frames(1, 0.25f);
    EXPECT_EQ(WaveEnemies(), 2) << "the second wave's left enemy";
    Frames(2, 0.25f);
    EXPECT_EQ(WaveEnemies(), 4) << "both waves' right enemies";
    // Two more seconds show that a start brings one wave and no repeats.
    Frames(8, 0.25f);
    EXPECT_EQ(WaveEnemies(), 4);
}

TEST_F(BossAbilitiesTest, ARoarWithoutDelayWaitsUntilALaterFrame) {
    LoadBoss();
    Roar().OnStartAbility();
    // Even a zero delay suspends the routine, so the start call itself creates no enemy.
    EXPECT_EQ(WaveEnemies(), 0);
    Frames(1);
    EXPECT_EQ(WaveEnemies(), 1);
}

// The delay and the wave are routines of the ability's component: the boss's deactivation ends
// them for good, while the spawner's own object going inactive does not.
TEST_F(BossAbilitiesTest, TheRoarsRoutinesEndWithTheBossAndOnlyWithIt) {
    roarFields = R"("initialDelay": 0.5)";
    LoadBoss();
    Roar().OnStartAbility();
    // Half of the delay has passed when the boss goes inactive; reactivating it does not resume
    // the wait.
    Frames(1, 0.25f);
    Boss().SetActive(false);
    Frames(4, 0.25f);
    Boss().SetActive(true);
    Frames(8, 0.25f);
    EXPECT_EQ(WaveEnemies(), 0) << "a delay cut short";

    // The copies stay in the scene, so the counts below add up over the roars: this one brings the
    // total to 2, and the next one's left enemy makes it 3.
    Roar().OnStartAbility();
    Frames(2, 0.25f);
    ASSERT_EQ(WaveEnemies(), 1);
    Object("waves").SetActive(false);
    Frames(2, 0.25f);
    EXPECT_EQ(WaveEnemies(), 2) << "the wave goes on without its spawner's object";

    Roar().OnStartAbility();
    Frames(2, 0.25f);
    ASSERT_EQ(WaveEnemies(), 3);
    Boss().SetActive(false);
    Frames(4, 0.25f);
    EXPECT_EQ(WaveEnemies(), 3) << "a wave cut short";
}

TEST_F(BossAbilitiesTest, ThePreparingPoseTakesItsBoxWithTheFeetKeptAndGivesTheInitialOneBack) {
    prepareFields = R"("abilityAnimationParameter": "Preparing", "resizeCollider": true, "colliderSizeWhileInUse": [3, 1])";
    LoadBoss();
    // The feet are at 1 + 0 - 2 / 2 = 0. With a height of 1 the offset has to become -0.5 to keep
    // them there: 1 - 0.5 - 0.5 = 0.
    const float feet = Boss().transform().position().y + Box().offset.y - Box().size.y / 2.f;
    Prepare().StartAbility();
    EXPECT_EQ(Box().size, (engine::Vector2{3.f, 1.f}));
    EXPECT_EQ(Boss().transform().position().y + Box().offset.y - Box().size.y / 2.f, feet);
    Frames(5);
    Prepare().StopAbility();
    EXPECT_EQ(Box().size, (engine::Vector2{1.f, 2.f}));
    EXPECT_EQ(Box().offset, (engine::Vector2{0.f, 0.f}));
}

TEST_F(BossAbilitiesTest, APoseWithoutResizingNeverTouchesTheBox) {
    prepareFields = R"("abilityAnimationParameter": "Preparing", "colliderSizeWhileInUse": [3, 1])";
    LoadBoss();
    // A width unlike the initial 1 makes an unwanted restore visible when the pose stops.
    Box().size = {1.5f, 2.f};
    Prepare().StartAbility();
    EXPECT_EQ(Box().size, (engine::Vector2{1.5f, 2.f}));
    Prepare().StopAbility();
    EXPECT_EQ(Box().size, (engine::Vector2{1.5f, 2.f})) << "not reset to the size it woke with either";
}

// A resizing pose whose size was never set asks for an empty box: it is refused, and the box
// stays in the physics world as it was.
TEST_F(BossAbilitiesTest, AResizingPoseWithoutASizeKeepsTheBoxItHas) {
    prepareFields = R"("abilityAnimationParameter": "Preparing", "resizeCollider": true)";
    LoadBoss();
    EXPECT_THROW(Prepare().StartAbility(), engine::ArgumentError);
    EXPECT_EQ(Box().size, (engine::Vector2{1.f, 2.f}));
    EXPECT_EQ(Box().offset, (engine::Vector2{0.f, 0.f}));
    EXPECT_TRUE(Box().isAttached());
    // The controller refuses a size above the engine's limit in the same way, again without
    // detaching the box.
    EXPECT_THROW(Get<framework::PlatformerController>("trex").ResizeCollider({engine::kMaxSize * 2.f, 1.f}), engine::ArgumentError);
    EXPECT_TRUE(Box().isAttached());
}

TEST_F(BossAbilitiesTest, APreparingParameterTheAnimatorLacksIsReportedByTheAnimator) {
    prepareFields = R"("abilityAnimationParameter": "Crouching")";
    LoadBoss();
    // Created after LoadBoss, which runs a frame of its own, so just the two frames below are
    // counted.
    engine::LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u) << "once a frame";
}

}  // namespace
}  // namespace brontovex
