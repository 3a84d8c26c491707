/*
 * Tests two decisions of boss brains: one compares the distance to the target and gives up after a
 * time limit, the other waits for a trigger area to be entered. Most tests describe a brain with
 * the states Idle, Watch and Done, put the decision on the boss, and move the brain to Watch by
 * hand, so that counting or arming starts at a known moment. Frames then make the brain evaluate,
 * and the state it ends in shows the answer. Some distance tests switch the brain off and call
 * Decide directly. The last group builds the brain from a graph, where the trigger is found by
 * name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "abilities/BossFixture.h"
#include "ai/AIDecisionDistanceToTargetWithTimeLimit.h"
#include "ai/AIDecisionHasReachedTrigger.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/ai/AIBrain.h"
#include "setpieces/SimplePterodactylTrigger.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {
namespace {

// A brain with an empty "Idle" state first and a state "Watch" whose one transition asks
// `decision`, going to `trueState` on true (empty: staying).
std::string IdleThenWatch(const std::string& decision, const std::string& trueState, const std::string& brainFields = "") {
    // brainFields goes in front of "States" in the same JSON object, so text that is not empty
    // must end with a comma. Idle comes first because a brain starts in its first state, and there
    // nothing asks the decision.
    return brainFields + R"("States": [ { "StateName": "Idle" },
        { "StateName": "Watch", "Transitions": [ { "Decision": { "ref": "trex", "component": ")" +
           decision + R"(" }, "TrueState": ")" + trueState + R"(" } ] },
        { "StateName": "Done" } ])";
}

// The boss, and a "mark" object that serves as its brain's target.
class DistanceWithTimeLimitTest : public BossFixture {
protected:
    void LoadDecision(const std::string& fields, const std::string& trueState = "Done", const std::string& brainFields = "") {
        // bossComponents is read while LoadBoss puts the scene together, so it has to be filled
        // before that call.
        bossComponents = R"({ "type": "AIDecisionDistanceToTargetWithTimeLimit", "fields": { )" + fields + R"( } })";
        // The mark hangs about 100 above the boss. For the tests that ask for less than 1,
        // distance never answers true, which leaves only the time limit.
        LoadBoss(IdleThenWatch("AIDecisionDistanceToTargetWithTimeLimit", trueState, brainFields),
                 R"({ "id": "mark", "name": "Mark", "position": [0, 100, 0] })");
        // The target can only be set after loading, when the object exists.
        Brain().Target = &Object("mark");
    }
    AIDecisionDistanceToTargetWithTimeLimit& Decision() { return Get<AIDecisionDistanceToTargetWithTimeLimit>("trex"); }
    // Read from the reflected fields of the decision; the count is in seconds.
    float Elapsed() { return Read(Decision(), "elapsedTime").get<float>(); }
};

struct DistanceCase {
    const char* mode;
    float markX;
    bool expected;
};

class DistanceComparisonTest : public DistanceWithTimeLimitTest, public ::testing::WithParamInterface<DistanceCase> {};

// The distance runs over x, y and z: a mark 3 across and 4 up is exactly 5 away.
TEST_P(DistanceComparisonTest, EachModeComparesTheDistanceToTheTargetWithDistance) {
    const DistanceCase& c = GetParam();
    LoadDecision(R"("Distance": 5, "ComparisonMode": ")" + std::string(c.mode) + R"(")");
    // With the brain off, the direct call below is the only evaluation.
    Brain().BrainActive = false;
    // The boss at y = 1 and the mark at y = 5 give a fixed 4 upwards. markX 3 then gives sqrt(9 +
    // 16) = 5, markX 2 about 4.47 and markX 4 about 5.66, that is at, below and above Distance.
    Boss().transform().set_position({0.f, 1.f, 0.f});
    Object("mark").transform().set_position({c.markX, 5.f, 0.f});
    EXPECT_EQ(Decision().Decide(), c.expected);
    // Decide stores the distance it measured, so this check has to follow the call.
    EXPECT_FLOAT_EQ(Decision().CurrentDistance, std::sqrt(c.markX * c.markX + 16.f));
}

// The mode strings must match the enum's names letter for letter, "GreatherThan" included. That
// mode and LowerThan accept equality, the two strict ones do not. Equals can be tested exactly
// because 9, 16, 25 and their roots have no rounding error.
INSTANTIATE_TEST_SUITE_P(AtAndBelowDistance, DistanceComparisonTest,
                         ::testing::Values(DistanceCase{"GreatherThan", 3.f, true}, DistanceCase{"GreatherThan", 2.f, false},
                                           DistanceCase{"StrictlyGreaterThan", 3.f, false}, DistanceCase{"StrictlyGreaterThan", 4.f, true},
                                           DistanceCase{"Equals", 3.f, true}, DistanceCase{"Equals", 2.f, false},
                                           DistanceCase{"LowerThan", 3.f, true}, DistanceCase{"StrictlyLowerThan", 3.f, false},
                                           DistanceCase{"StrictlyLowerThan", 2.f, true}));

TEST_F(DistanceWithTimeLimitTest, TheDefaultModeAnswersTrueAtExactlyDistance) {
    LoadDecision(R"("Distance": 5)");
    Brain().BrainActive = false;
    Boss().transform().set_position({0.f, 1.f, 0.f});
    // The mark differs from the boss in z alone, so a distance taken over x and y would be 0
    // instead of 5.
    Object("mark").transform().set_position({0.f, 1.f, 5.f});
    EXPECT_TRUE(Decision().Decide());
}

TEST_F(DistanceWithTimeLimitTest, WithoutATargetItAnswersFalseUntilTheTimeLimitHasRunOut) {
    // With Distance 0 the default mode would accept a target anywhere, so the first false can only
    // come from the missing target.
    LoadDecision(R"("Distance": 0, "TimeLimit": 0.1)");
    Brain().BrainActive = false;
    Brain().Target = nullptr;
    EXPECT_FALSE(Decision().Decide()) << "at any distance, were there a target";
    // No frame runs between these calls, yet each one adds the current frame time again, so
    // repeated calls use up the 0.1 s. The results are ignored because the answer may turn true
    // during the loop.
    for (int i = 0; i < 10; ++i) (void)Decision().Decide();
    EXPECT_TRUE(Decision().Decide());
}

// With a pass every 0.3 s of 0.1 s frames, each pass counts only 0.1 s: a 0.5 s limit is passed
// at the sixth pass, 1.8 s into the state. From then on every pass answers true and logs.
TEST_F(DistanceWithTimeLimitTest, TheTimeLimitCountsOneFramePerEvaluationAndStartsAgainAfterEachExit) {
    constexpr float kTenth = 0.1f;
    // With 0.1 s frames a frequency of 0.25 s is first reached at the third frame, so passes come
    // every 0.3 s; lying between two frames, it is not shifted by rounding. The empty true state
    // keeps the brain in Watch after the limit, so later passes can be counted.
    LoadDecision(R"("ComparisonMode": "StrictlyLowerThan", "Distance": 1, "TimeLimit": 0.5)", "", R"("DecisionFrequency": 0.25, )");
    engine::LogCapture log;
    Brain().TransitionToState("Watch");
    Frames(9, kTenth);
    EXPECT_NEAR(Elapsed(), 0.3f, 1e-5f) << "three passes in 0.9 s";
    // Fifteen frames make five passes, which is 0.5 s counted; the limit must be exceeded, not
    // just reached.
    Frames(6, kTenth);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty()) << "0.5 s counted is not more than the limit";
    Frames(9, kTenth);
    // Nine more frames make passes six, seven and eight, and each of them is past the limit: three
    // lines.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>(3, "TRex time elapsed"))) << "each pass once past";

    Brain().TransitionToState("Idle");
    // Leaving the state clears the count at once, without waiting for a frame.
    EXPECT_EQ(Elapsed(), 0.f);
    log.Clear();
    Brain().TransitionToState("Watch");
    // Again five passes and 0.5 s counted. Had the earlier count been kept, the first of them
    // would already have logged.
    Frames(15, kTenth);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty()) << "counting from 0 again";
}

TEST_F(DistanceWithTimeLimitTest, TheTimeLimitLeadsToTheTrueState) {
    LoadDecision(R"("ComparisonMode": "StrictlyLowerThan", "Distance": 1, "TimeLimit": 0.5)");
    Brain().TransitionToState("Watch");
    Frames(60);
    EXPECT_EQ(Brain().CurrentStateName(), "Done");
}

TEST_F(DistanceWithTimeLimitTest, ATimeLimitOfZeroNeverAnswersTrueBecauseOfTime) {
    LoadDecision(R"("ComparisonMode": "StrictlyLowerThan", "Distance": 1, "TimeLimit": 0)");
    engine::LogCapture log;
    Brain().TransitionToState("Watch");
    // This is 60 s of game time. Zero means no limit; compared like any other limit, it would be
    // exceeded at the first pass.
    Frames(600, 0.1f);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch");
    EXPECT_TRUE(log.Lines().empty());
}

// A latch on the "Player" layer, the hero on it, and the boss watching the latch.
class HasReachedTriggerTest : public BossFixture {
protected:
    // An empty triggerField gives a decision without a trigger.
    void LoadWatcher(const std::string& triggerField = R"("simpleTrigger": { "ref": "area", "component": "SimpleTrigger" })") {
        bossComponents = R"({ "type": "AIDecisionHasReachedTrigger", "fields": { )" + triggerField + R"( } })";
        LoadBoss(IdleThenWatch("AIDecisionHasReachedTrigger", "Done"),
                 R"({ "id": "area", "name": "Area", "position": [30, 0, 0], "components": [
                        { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                        { "type": "SimpleTrigger", "fields": { "layerMask": ["Player"] } } ] },
                    { "id": "hero", "name": "Hero", "layer": "Player", "position": [30, 0, 0],
                      "components": [ { "type": "BoxCollider2D" } ] })");
    }
    // Calls the handler directly, so a test decides exactly when an entry happens, without a
    // physics step. Going through Component makes the call possible even where the trigger's own
    // override is not public; virtual dispatch still runs that override.
    void HeroEnters() { static_cast<engine::Component&>(Get<SimpleTrigger>("area")).OnTriggerEnter2D(Get<engine::Collider2D>("hero")); }
};

TEST_F(HasReachedTriggerTest, OnlyAnEntryAfterTheStateBeganCounts) {
    LoadWatcher();
    // Sets the latch while the brain is still in Idle. Entering Watch has to discard that, or the
    // first pass would lead straight to Done.
    HeroEnters();
    Brain().TransitionToState("Watch");
    Frames(5);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch") << "the hero was inside before the state began";
    HeroEnters();
    Frames(1);
    EXPECT_EQ(Brain().CurrentStateName(), "Done");

    // The entry that ended the last visit must not count for this one.
    Brain().TransitionToState("Watch");
    Frames(2);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch") << "re-armed for the new visit";
}

// The pterodactyl fight's latch serves as well: only the boss's own entry counts.
TEST_F(HasReachedTriggerTest, APterodactylLatchIsReachedByThePterodactylAlone) {
    // The boss gets a PterodactylBoss component, which the hero lacks.
    bossComponents = R"({ "type": "PterodactylBoss" }, { "type": "AIDecisionHasReachedTrigger", "fields": {
        "simpleTrigger": { "ref": "perch", "component": "SimplePterodactylTrigger" } } })";
    LoadBoss(IdleThenWatch("AIDecisionHasReachedTrigger", "Done"),
             R"({ "id": "perch", "name": "Perch", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "SimplePterodactylTrigger" } ] },
                { "id": "hero", "name": "Hero", "layer": "Player", "components": [ { "type": "BoxCollider2D" } ] })");
    Brain().TransitionToState("Watch");
    auto& perch = static_cast<engine::Component&>(Get<SimplePterodactylTrigger>("perch"));
    // The hero is on the "Player" layer, whose entry sets the plain latch in the other tests; here
    // it must have no effect.
    perch.OnTriggerEnter2D(Get<engine::Collider2D>("hero"));
    Frames(2);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch");
    perch.OnTriggerEnter2D(Box());
    Frames(1);
    EXPECT_EQ(Brain().CurrentStateName(), "Done");
}

TEST_F(HasReachedTriggerTest, WithoutATriggerItSaysSoAtEveryEntryAndEveryPassAndAnswersFalse) {
    LoadWatcher("");
    engine::LogCapture log;
    Brain().TransitionToState("Watch");
    const std::string line = "TRex AIDHRTrigger used, but no corresponding SimpleTrigger has been set. Investigate.";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{line});
    Frames(3);
    // One line from entering the state and one from each of the three frames make four.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>(4, line));
    EXPECT_EQ(Brain().CurrentStateName(), "Watch");
}

// A brain built from a graph, which cannot reference the scene, watches the latch its node names:
// the one beside the boss in its set piece, not another of the same name elsewhere.
class NamedTriggerTest : public ArenaFixture {
protected:
    static constexpr const char* kBoss = R"({ "id": "boss", "name": "Boss", "components": [ { "type": "PterodactylBoss" },
        { "type": "BoxCollider2D" }, { "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "perch.json" } ] } } ] })";
    static constexpr const char* kPerch = R"({ "id": "perch", "name": "Perch", "position": [30, 0, 0], "components": [
        { "type": "BoxCollider2D", "fields": { "isTrigger": true } }, { "type": "SimplePterodactylTrigger" } ] })";

    // The boss and its perch in a set piece, another latch named "Perch" outside it.
    void LoadFight(const std::string& triggerName) {
        // The brain's component names the graph as an asset, so the file must be on disk before
        // the scene is loaded.
        WriteGraph(triggerName);
        // Both latches are named "Perch" but have different ids: the graph looks for the name,
        // while the tests pick one by id.
        Load(R"({ "id": "fight", "name": "Fight", "children": [ )" + std::string(kBoss) + ", " + kPerch + R"( ] },
                { "id": "elsewhere", "name": "Perch", "position": [60, 0, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true } }, { "type": "SimplePterodactylTrigger" } ] })");
    }
    // The boss and its perch at the scene's root.
    void LoadAtRoot() {
        WriteGraph("Perch");
        Load(std::string(kBoss) + ", " + kPerch);
    }
    void WriteGraph(const std::string& triggerName) {
        // Only the trigger's name varies between tests; it is spliced into the JSON as it stands,
        // so it must not contain quotes or backslashes.
        folder.Write("perch.json", R"({ "entry": "Watch",
          "nodes": [ { "id": "perched", "type": "AIDecisionHasReachedTriggerNode", "label": "At the perch",
                       "fields": { "simpleTriggerName": ")" +
                                       triggerName + R"(" } } ],
          "states": [ { "name": "Watch", "transitions": [ { "decision": "perched", "true": "Done" } ] }, { "name": "Done" } ] })");
    }
    void BossEnters(const std::string& perch) {
        static_cast<engine::Component&>(Get<SimplePterodactylTrigger>(perch)).OnTriggerEnter2D(Get<engine::Collider2D>("boss"));
    }
    framework::AIBrain& Brain() { return Get<framework::AIBrain>("boss"); }
};

TEST_F(NamedTriggerTest, TheLatchNamedBesideTheBossIsTheOneWatched) {
    LoadFight("Perch");
    // Lets the brain enter Watch first, since an entry made before that would be discarded.
    Frames(2);
    BossEnters("elsewhere");
    Frames(2);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch") << "a latch of the same name outside the set piece";
    BossEnters("perch");
    Frames(1);
    EXPECT_EQ(Brain().CurrentStateName(), "Done");
}

TEST_F(NamedTriggerTest, ABossAtTheScenesRootWatchesARootLatchOfThatName) {
    // Without a parent, the objects beside the boss are the other root objects of the scene.
    LoadAtRoot();
    Frames(2);
    BossEnters("perch");
    Frames(1);
    EXPECT_EQ(Brain().CurrentStateName(), "Done");
}

TEST_F(NamedTriggerTest, ANameWithNoObjectBesideTheBossIsAMissingTrigger) {
    // Capturing starts before loading, because the brain may enter Watch, and log, as soon as the
    // scene comes up.
    engine::LogCapture log;
    LoadFight("Roost");
    Frames(2);
    EXPECT_EQ(Brain().CurrentStateName(), "Watch");
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // Every further pass repeats the line, so only the first is compared and not the number of
    // lines.
    EXPECT_EQ(errors.front(), "Boss AIDHRTrigger used, but no corresponding SimpleTrigger has been set. Investigate.");
}

}  // namespace
}  // namespace brontovex
