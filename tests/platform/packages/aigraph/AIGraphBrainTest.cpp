/*
 * Tests a brain that builds its states, actions and decisions from a graph file when its scene
 * loads. The fixture writes the graph, loads a scene with one object that refers to it, and ticks
 * the engine so that a decision pass runs. The tests then look at the components on the object, at
 * copies of it, and at which graph the random generator picked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/framework/ai/AIActionDoNothing.h"
#include "platform/framework/ai/AIDecisionDistanceToTarget.h"
#include "platform/framework/ai/AIDecisionNextFrame.h"
#include "platform/packages/aigraph/AIActionNode.h"
#include "platform/packages/aigraph/AIDecisionNode.h"
#include "platform/packages/aigraph/AIGraphBrain.h"
#include "platform/packages/aigraph/GraphFixture.h"
#include "platform/packages/aigraph/NotImplementedError.h"

namespace aigraph {
namespace {

// The entry state comes second in the file; "Wait" leads to "Patrol" at the first decision pass.
constexpr const char* kGraph = R"({ "entry": "Wait",
  "nodes": [
    { "id": "idle", "type": "AIActionDoNothingNode", "label": "Stand" },
    { "id": "next", "type": "AIDecisionNextFrameNode", "label": "At once" },
    { "id": "near", "type": "AIDecisionDistanceToTargetNode", "label": "Close", "fields": { "Distance": 4, "ComparisonMode": "StrictlyLowerThan" } } ],
  "states": [
    { "name": "Patrol", "actions": [ "idle" ], "transitions": [ { "decision": "near", "true": "Wait" } ] },
    { "name": "Wait", "actions": [ "idle" ], "transitions": [ { "decision": "next", "true": "Patrol" } ] } ] })";

class AIGraphBrainTest : public GraphFixture {
protected:
    // The text in before is pasted in front of the brain's own JSON, so a non-empty value has to
    // end with a comma. By default it places an old action on the object for the brain to replace.
    AIGraphBrain& LoadBrain(const std::string& before = R"({ "type": "AIActionDoNothing", "fields": { "Label": "old" } }, )") {
        // The file has to exist before the scene loads, because the graph is read during loading.
        folder.Write("a.graph.json", kGraph);
        LoadRaptor(before + R"({ "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "a.graph.json" } ] } })");
        return *Raptor().GetComponent<AIGraphBrain>();
    }
};

TEST_F(AIGraphBrainTest, TheBrainIsBuiltFromTheGraphWithOneComponentPerNodeAndTheEntryStateFirst) {
    AIGraphBrain& brain = LoadBrain();
    // One tick is enough for the next-frame decision in "Wait" to fire, which is why the current
    // state below is "Patrol".
    engine.Tick(1.f / 60.f);

    ASSERT_EQ(brain.States.states.size(), 2u);
    // The file lists "Patrol" first, so the entry state has been moved to the front.
    EXPECT_EQ(brain.States.states[0].StateName, "Wait");
    EXPECT_EQ(brain.States.states[1].StateName, "Patrol");
    // The action that was on the object before is gone; the graph's one serves both states.
    const auto actions = Raptor().GetComponents<framework::AIActionDoNothing>();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->Label, "Stand");
    // Both states name the node "idle", so they share one component instead of getting one each.
    EXPECT_EQ(brain.States.states[0].Actions[0].get(), actions[0]);
    EXPECT_EQ(brain.States.states[1].Actions[0].get(), actions[0]);

    auto* near = Raptor().GetComponent<framework::AIDecisionDistanceToTarget>();
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->Label, "Close");
    EXPECT_EQ(near->Distance, 4.f);
    EXPECT_EQ(near->ComparisonMode, framework::ComparisonModes::StrictlyLowerThan);
    EXPECT_EQ(brain.States.states[1].Transitions[0].Decision.get(), near);
    EXPECT_EQ(brain.States.states[1].Transitions[0].TrueState, "Wait");
    // A transition without a "false" key leaves the state name empty.
    EXPECT_EQ(brain.States.states[1].Transitions[0].FalseState, "");
    EXPECT_EQ(brain.CurrentStateName(), "Patrol");
}

// Here the old decision stands behind the brain in the component list, so the brain also has to
// replace components that come later in the JSON.
TEST_F(AIGraphBrainTest, TheReplacedComponentsTakeNoPartEvenWhenTheyComeAfterTheBrain) {
    folder.Write("a.graph.json", kGraph);
    LoadRaptor(R"({ "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "a.graph.json" } ] } },
                  { "type": "AIDecisionNextFrame", "fields": { "Label": "old" } })");
    engine.Tick(1.f / 60.f);
    const auto decisions = Raptor().GetComponents<framework::AIDecisionNextFrame>();
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(decisions[0]->Label, "At once");
}

TEST_F(AIGraphBrainTest, EachCopyOfABuiltBrainBuildsItsOwnComponents) {
    LoadBrain("");
    engine.Tick(1.f / 60.f);
    // The original is already built, so the copy starts with built components. The counts below
    // would double if the copy's brain added its own without removing those.
    engine::GameObject& copy = engine.Instantiate(Raptor());
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(copy.GetComponents<framework::AIActionDoNothing>().size(), 1u);
    // Asking for the base type finds both decisions, the next-frame one and the distance one.
    EXPECT_EQ(copy.GetComponents<framework::AIDecision>().size(), 2u);
    auto* brain = copy.GetComponent<AIGraphBrain>();
    // Compares addresses: the copy's states must point to an action on the copy, not to the
    // original's.
    EXPECT_EQ(&brain->States.states[0].Actions[0]->gameObject(), &copy);
}

TEST_F(AIGraphBrainTest, ABrainWithoutGraphsSaysSoAndKeepsItsStates) {
    // Created before the scene loads, because the error is logged during loading.
    engine::LogCapture log;
    LoadRaptor(R"({ "type": "AIGraphBrain" })");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Raptor: AIGraphBrain has no graphs; it keeps the states it has"));
    EXPECT_TRUE(Raptor().GetComponent<AIGraphBrain>()->States.states.empty());
}

TEST_F(AIGraphBrainTest, TheBaseNodeOperationsAreNotImplemented) {
    engine::GameObject& object = engine.CreateObject("Bare");
    EXPECT_THROW(AIActionNode{}.AddActionComponent(object), NotImplementedError);
    EXPECT_THROW(AIDecisionNode{}.AddDecisionComponent(object), NotImplementedError);
    // The throwing call must not leave a half-added action on the object.
    EXPECT_TRUE(object.GetComponents<framework::AIAction>().empty());
}

// The graph is picked from the engine's random generator: the seed decides it.
class SeededRun : public GraphFixture {
public:
    // Built by hand inside a test, so that one test can run many engines with different seeds.
    explicit SeededRun(std::uint64_t seed) : GraphFixture(seed) {}
    // Test declares this as pure virtual, so it needs a body before the class can be instantiated.
    void TestBody() override {}

    std::string PickedGraph() {
        // The three files have the same content; only the name tells which one was picked.
        for (const char* name : {"a.graph.json", "b.graph.json", "c.graph.json"}) folder.Write(name, kGraph);
        LoadRaptor(R"({ "type": "AIGraphBrain", "fields": { "Graphs": [
            { "asset": "a.graph.json" }, { "asset": "b.graph.json" }, { "asset": "c.graph.json" } ] } })");
        // Read without a tick, so the choice has to be made by the end of loading.
        return Raptor().GetComponent<AIGraphBrain>()->graphFile();
    }
};

// Each call creates a fresh engine and folder, so no generator state passes from one pick to the
// next.
std::string PickedGraph(std::uint64_t seed) { return SeededRun(seed).PickedGraph(); }

TEST(AIGraphBrainPickTest, TheSameSeedPicksTheSameGraphAndEveryGraphGetsPicked) {
    std::set<std::string> picked;
    // Each seed runs twice and must agree with itself. Over the 24 seeds, all three names have to
    // turn up.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        const std::string graph = PickedGraph(seed);
        EXPECT_EQ(PickedGraph(seed), graph) << seed;
        picked.insert(graph);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a.graph.json", "b.graph.json", "c.graph.json"}));
}

}  // namespace
}  // namespace aigraph
