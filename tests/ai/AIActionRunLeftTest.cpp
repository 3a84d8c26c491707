/*
 * Checks that AIActionRunLeft gives full left input, starts the run ability only when it is needed
 * and ends both on leaving its state. CountingRun stands in for the normal run ability, counts its
 * calls and passes them on, so the character still runs. Counts are compared with a value taken
 * just before the step under test, since settling already adds to them.
 */
#include <gtest/gtest.h>

#include "ai/AIActionRunLeft.h"
#include "ai/EnemyFixture.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/CharacterRun.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {
namespace {

using Conditions = framework::CharacterStates::CharacterConditions;
using Movements = framework::CharacterStates::MovementStates;

// A run ability that counts the calls it gets.
class CountingRun : public framework::CharacterRun {
public:
    int starts = 0;
    int stops = 0;
    // Hands over to the base, so scene data can set the same fields as on a CharacterRun; the
    // counters are not among them.
    static void Reflect(auto& t) { CharacterRun::Reflect(t); }
    void RunStart() override {
        ++starts;
        CharacterRun::RunStart();
    }
    void RunStop() override {
        ++stops;
        CharacterRun::RunStop();
    }
};

class AIActionRunLeftTest : public EnemyFixture {
protected:
    // Done in the constructor because the scene text in LoadRunner refers to the type by name. It
    // is registered as a kind of CharacterRun.
    AIActionRunLeftTest() { engine.registry().Add<CountingRun>("CountingRun", "CharacterRun"); }
    void LoadRunner() {
        // The extra state "Wait" has no actions. It only gives the brain somewhere to go, so that
        // the action's exit step can be observed.
        LoadEnemy(R"({ "type": "CharacterHorizontalMovement" }, { "type": "CountingRun" }, { "type": "AIActionRunLeft" })",
                  "AIActionRunLeft", R"(, { "StateName": "Wait" })");
    }
    CountingRun& Run() { return Get<CountingRun>("raptor"); }
};

TEST_F(AIActionRunLeftTest, RunsLeftAndStopsStartingTheRunOnceRunning) {
    LoadRunner();
    Settle();
    EXPECT_EQ(Raptor().MovementState.CurrentState, Movements::Running);
    EXPECT_LT(Object("raptor").transform().position().x, -1.f);
    const int starts = Run().starts;
    // Zeroed so that the -1 found afterwards can only come from the PerformAction call below.
    Movement().SetHorizontalMove(0.f);
    Get<AIActionRunLeft>("raptor").PerformAction();
    EXPECT_EQ(Run().starts, starts) << "no RunStart while already Running";
    EXPECT_EQ(Movement().horizontalMovement(), -1.f);
    // The checks follow without a frame in between: the stop, the zero input and the return to
    // Idle all happen within the transition.
    Brain().TransitionToState("Wait");
    EXPECT_EQ(Run().stops, 1);
    EXPECT_EQ(Movement().horizontalMovement(), 0.f);
    EXPECT_EQ(Raptor().MovementState.CurrentState, Movements::Idle);
}

TEST_F(AIActionRunLeftTest, AFrozenOrDeadCharacterIsLeftAlone) {
    for (const Conditions condition : {Conditions::Frozen, Conditions::Dead}) {
        // Reloaded for each condition, so the Dead case does not begin with a character that is
        // still Frozen.
        LoadRunner();
        Frames(1);
        Raptor().ConditionState.ChangeState(condition);
        Movement().SetHorizontalMove(0.f);
        const int starts = Run().starts;
        Get<AIActionRunLeft>("raptor").PerformAction();
        EXPECT_EQ(Movement().horizontalMovement(), 0.f);
        EXPECT_EQ(Run().starts, starts);
    }
}

TEST_F(AIActionRunLeftTest, WithoutACharacterEveryPassIsANullReferenceError) {
    // The action stands alone, with no Character beside it and no brain to run it, so the test
    // makes the call itself.
    Load(R"({ "id": "runner", "name": "Runner", "components": [ { "type": "AIActionRunLeft" } ] })");
    Frames(1);
    EXPECT_THROW(Get<AIActionRunLeft>("runner").PerformAction(), engine::NullReferenceError);
}

}  // namespace
}  // namespace brontovex
