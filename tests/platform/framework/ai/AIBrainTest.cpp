#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/ai/AIDecision.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

using Journal = std::vector<std::string>;

// Action that records its calls as "<Label>.<call>". The enter and exit overrides still call the
// base, because the tests also read actionInProgress(), which nothing here sets.
class JournalAction : public AIAction {
public:
    Journal* journal = nullptr;
    bool failExit = false;
    void PerformAction() override { journal->push_back(Label + ".perform"); }
    void OnEnterState() override {
        AIAction::OnEnterState();
        journal->push_back(Label + ".enter");
    }
    void OnExitState() override {
        journal->push_back(Label + ".exit");
        // Thrown after the journal entry but before the base call, so a failed exit is on record
        // while the base's own exit work is left undone.
        if (failExit) throw engine::EngineError(Label + " cannot leave");
        AIAction::OnExitState();
    }
};

// Decision with a scripted answer. It stays false until a test sets it, so by default the brain
// remains in its state.
class JournalDecision : public AIDecision {
public:
    Journal* journal = nullptr;
    bool answer = false;
    bool Decide() override {
        journal->push_back(Label + ".decide");
        return answer;
    }
    void OnEnterState() override {
        AIDecision::OnEnterState();
        journal->push_back(Label + ".enter");
    }
    void OnExitState() override {
        AIDecision::OnExitState();
        journal->push_back(Label + ".exit");
    }
};

// One brain object with two states: "Patrol" (actions walk and look, a transition on spotted to
// "Chase", or on tired to "Rest") and "Chase" (action run, transition on lost back to "Patrol").
class AIBrainTest : public ::testing::Test {
protected:
    // `object` is initialised from `engine`, so `engine` must stay declared before it. The states
    // are filled in here, before the first tick, and Patrol is the starting state because it is
    // first in the list.
    AIBrainTest() : object(engine.CreateObject("Raptor")) {
        brain = &object.AddComponent<AIBrain>();
        walk = &Action("walk");
        look = &Action("look");
        run = &Action("run");
        spotted = &Decision("spotted");
        tired = &Decision("tired");
        lost = &Decision("lost");
        // A transition holds its decision, the state for a true answer and the state for a false
        // one; an empty name means staying put.
        brain->States.states = {{"Patrol", {walk, look}, {{spotted, "Chase", ""}, {tired, "Rest", ""}}},
                                {"Chase", {run}, {{lost, "Patrol", ""}}},
                                {"Rest", {}, {}}};
    }
    JournalAction& Action(const std::string& label) {
        // The journal pointer must be set before the first tick, since the recording calls use it
        // unchecked.
        auto& action = object.AddComponent<JournalAction>();
        action.Label = label;
        action.journal = &journal;
        return action;
    }
    JournalDecision& Decision(const std::string& label) {
        auto& decision = object.AddComponent<JournalDecision>();
        decision.Label = label;
        decision.journal = &journal;
        return decision;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Tick(dt);
    }

    engine::Engine engine;
    engine::GameObject& object;
    Journal journal;
    AIBrain* brain = nullptr;
    JournalAction *walk = nullptr, *look = nullptr, *run = nullptr;
    JournalDecision *spotted = nullptr, *tired = nullptr, *lost = nullptr;
};

TEST_F(AIBrainTest, ActionAndDecisionPassesComeAtTheirFrequencies) {
    brain->ActionsFrequency = 0.25f;
    brain->DecisionFrequency = 0.45f;
    // With steps of 0.1 s, actions run at 0.1, 0.4, 0.7 and 1.0 s, as 0.3 is the first elapsed
    // time above 0.25. Decisions run at 0.1 and 0.6 s; the next would be at 1.1 s, past the end.
    Frames(10);
    // Passes at 0.1 s (the first update), then once more than the frequency has passed.
    EXPECT_EQ(Count("walk.perform"), 4);
    EXPECT_EQ(Count("look.perform"), 4);
    EXPECT_EQ(Count("spotted.decide"), 2);
    EXPECT_EQ(Count("tired.decide"), 2);
    EXPECT_EQ(Count("run.perform"), 0) << "only the current state's actions";
}

TEST_F(AIBrainTest, EnteringAndLeavingAStateCallsItsActionsThenItsDecisionsInListOrder) {
    // The frequencies are left at their defaults, which let both passes run in each of these 0.1 s
    // frames.
    Frames(1);
    EXPECT_EQ(journal, (Journal{"walk.enter", "look.enter", "spotted.enter", "tired.enter", "walk.perform", "look.perform",
                                "spotted.decide", "tired.decide"}));
    EXPECT_TRUE(walk->actionInProgress());
    journal.clear();
    spotted->answer = true;
    Frames(1);
    // The transition to Chase ends the decision pass: "tired" is not asked once Patrol is left.
    EXPECT_EQ(journal, (Journal{"walk.perform", "look.perform", "spotted.decide", "walk.exit", "look.exit", "spotted.exit", "tired.exit",
                                "run.enter", "lost.enter"}));
    EXPECT_EQ(brain->CurrentStateName(), "Chase");
    EXPECT_FALSE(walk->actionInProgress());
    EXPECT_TRUE(lost->decisionInProgress());
    // The frame that makes the transition adds none of its time to the new state, so the value is
    // exactly zero.
    EXPECT_EQ(brain->TimeInThisState, 0.f);
}

TEST_F(AIBrainTest, AFalseAnswerWithAnEmptyFalseStateKeepsTheStateAndCountsItsTime) {
    Frames(5);
    EXPECT_EQ(brain->CurrentStateName(), "Patrol");
    EXPECT_FLOAT_EQ(brain->TimeInThisState, 0.5f);
    // Staying is not a transition to the same state: nothing is left or entered again, and the
    // time keeps adding up.
    EXPECT_EQ(Count("walk.enter"), 1);
}

TEST_F(AIBrainTest, ADisabledOrSwitchedOffBrainMakesNoCalls) {
    Frames(1);
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and the braced list could not be deduced.
    for (auto stop : {+[](AIBrain& b) { b.set_enabled(false); }, +[](AIBrain& b) { b.BrainActive = false; }}) {
        stop(*brain);
        journal.clear();
        Frames(3);
        EXPECT_TRUE(journal.empty());
        // Both switches are restored whichever was used, so the second round tests BrainActive
        // alone. Calls caused by switching back on cannot disturb it, as the journal is cleared
        // after the next stop.
        brain->set_enabled(true);
        brain->BrainActive = true;
    }
}

TEST_F(AIBrainTest, TransitionsToAnUnknownStateFailAndChangeNothing) {
    Frames(1);
    journal.clear();
    // The name has to be checked before any exit call, or the journal would already hold Patrol's
    // exits when the error is thrown.
    EXPECT_THROW(brain->TransitionToState("Nowhere"), engine::EngineError);
    EXPECT_EQ(brain->CurrentStateName(), "Patrol");
    EXPECT_TRUE(journal.empty());
}

TEST_F(AIBrainTest, ResetBrainLeavesTheCurrentStateAndEntersTheFirstAgain) {
    Frames(1);
    // Moving off the first state shows that a reset returns to the head of the list rather than
    // re-entering the current state.
    brain->TransitionToState("Chase");
    journal.clear();
    brain->ResetBrain();
    EXPECT_EQ(journal, (Journal{"run.exit", "lost.exit", "walk.enter", "look.enter", "spotted.enter", "tired.enter"}));
    EXPECT_EQ(brain->CurrentStateName(), "Patrol");
}

TEST_F(AIBrainTest, AnExitThatFailsLeavesTheBrainInTheStateItWasIn) {
    const engine::LogCapture log;
    Frames(1);
    // `look` is the second action, so the failure comes when `walk` has already been told to exit,
    // halfway through leaving.
    look->failExit = true;
    journal.clear();
    for (auto leave : {+[](AIBrain& b) { b.TransitionToState("Chase"); }, +[](AIBrain& b) { b.ResetBrain(); }}) {
        EXPECT_THROW(leave(*brain), engine::EngineError);
        EXPECT_EQ(brain->CurrentStateName(), "Patrol");
        EXPECT_EQ(Count("run.enter"), 0);
    }
    // A failure inside the frame is logged by the step guard; the brain goes on thinking in its state.
    spotted->answer = true;
    // Actions run before decisions, so `walk` performs once even though the transition later in
    // the same frame fails.
    journal.clear();
    Frames(1);
    EXPECT_EQ(brain->CurrentStateName(), "Patrol");
    EXPECT_EQ(Count("walk.perform"), 1);
    // `spotted` still answers true, so the next decision pass tries the same transition again and
    // now gets through.
    look->failExit = false;
    Frames(1);
    EXPECT_EQ(brain->CurrentStateName(), "Chase");
}

// Brains read from scene data: the state names are checked as the file loads.
class AIBrainSceneTest : public ::testing::Test {
protected:
    // The scene file names its components by type, so the types must be registered before a load.
    AIBrainSceneTest() { RegisterFrameworkTypes(engine.registry()); }
    // Loads a one-object scene with the given JSON array as the brain's States, and returns the
    // error text, or an empty string if the load succeeds.
    std::string LoadError(const std::string& states) {
        const auto file =
            folder.Write("brain.json", R"({ "scene": "Brains", "objects": [ { "id": "raptor", "name": "Raptor", "components": [
            { "type": "AIActionDoNothing" }, { "type": "AIDecisionNextFrame" },
            { "type": "AIBrain", "fields": { "States": )" +
                                           states + R"( } } ] } ] })");
        try {
            engine.scenes().LoadSceneFile(file);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(AIBrainSceneTest, AStateListNamingAStateTheBrainDoesNotHaveIsALoadError) {
    // The second case has no Decision at all: the target names are checked regardless of whether
    // the transition could fire.
    const struct {
        const char* states;
        const char* message;
    } cases[] = {
        {R"([ { "StateName": "Idle", "Transitions": [ { "Decision": { "ref": "raptor", "component": "AIDecisionNextFrame" }, "TrueState": "Chase" } ] } ])",
         "state 'Idle' has a transition to 'Chase', which is not a state of this brain"},
        {R"([ { "StateName": "Idle", "Transitions": [ { "FalseState": "Gone" } ] } ])", "'Gone', which is not a state"},
        {R"([ { "StateName": "Idle" }, { "StateName": "Idle" } ])", "state 'Idle' is named twice"},
        {R"([ { "StateName": "" } ])", "a state has no StateName"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.states);
        EXPECT_THAT(error, ::testing::HasSubstr(c.message)) << c.states;
        // The message must also lead back to the file and the field, not just describe the bad
        // state.
        EXPECT_THAT(error, ::testing::HasSubstr("brain.json")) << c.states;
        EXPECT_THAT(error, ::testing::HasSubstr("States")) << c.states;
    }
    // A transition back to its own state is valid, and so is a missing FalseState. This load also
    // shows that the engine still accepts a scene after the failed ones.
    EXPECT_EQ(LoadError(R"([ { "StateName": "Idle", "Actions": [ { "ref": "raptor", "component": "AIActionDoNothing" } ],
                              "Transitions": [ { "Decision": { "ref": "raptor", "component": "AIDecisionNextFrame" }, "TrueState": "Idle" } ] } ])"),
              "");
}

}  // namespace
}  // namespace framework
