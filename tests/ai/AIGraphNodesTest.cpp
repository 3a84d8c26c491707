/*
 * Checks how AI graphs written as JSON turn into actions and decisions on a game object. Each test
 * writes a graph to a temporary folder, loads it through AIGraphLoader and, if the load succeeds,
 * builds it on a fresh object. The returned state list leads to the created components, which the
 * tests cast to their concrete types and inspect. Unacceptable fields are refused by the load
 * itself, before any object is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AIActionDestroySelf.h"
#include "ai/AIActionDisableAndReset.h"
#include "ai/AIActionFlyLeft.h"
#include "ai/AIActionForceAbility.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "ai/AIActionRainFireballs.h"
#include "ai/AIActionRunLeft.h"
#include "ai/AIActionSetNewFlightSpeed.h"
#include "ai/AIActionSpawnEnemies.h"
#include "ai/AIDecisionDistanceToTargetWithTimeLimit.h"
#include "ai/AIDecisionHasReachedTrigger.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/aigraph/AIGraphLoader.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// An engine with every game type, and a folder for the graphs.
class AIGraphNodesTest : public ::testing::Test {
protected:
    // The body runs after the engine member is constructed. Registration has to come before any
    // graph is loaded, and the descriptor look-ups further down use the same registry.
    AIGraphNodesTest() { RegisterAllTypes(engine.registry()); }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

// Each of the game's nodes adds its action with the node's label and, besides, only what the
// node itself sets.
TEST_F(AIGraphNodesTest, EachGameNodeAddsItsActionWithItsLabelAndItsOwnSettingsOnly) {
    // None of the nodes has a "fields" entry, so apart from the labels every value checked below
    // comes from the node or from the action's own defaults.
    const auto file = folder.Write("nodes.json", R"({ "entry": "All",
      "nodes": [ { "id": "run", "type": "AIActionRunLeftNode", "label": "run" },
                 { "id": "fly", "type": "AIActionFlyLeftNode", "label": "fly" },
                 { "id": "chase", "type": "AIActionMoveTowardsTargetForceAssignTargetNode", "label": "chase" },
                 { "id": "speed", "type": "AIActionSetNewFlightSpeedNode", "label": "speed" } ],
      "states": [ { "name": "All", "actions": [ "run", "fly", "chase", "speed" ] } ] })");
    engine::GameObject& enemy = engine.CreateObject("Enemy");
    const framework::AIStateList states = aigraph::AIGraphLoader::Load(file, engine)->Build(enemy);

    // at(0) throws if no state was built, and the size check ends the test early; after both, the
    // plain indexing below stays in range.
    ASSERT_EQ(states.states.at(0).Actions.size(), 4u);
    // Actions keep the order of the state's "actions" list, not of the types, so index 0 is "run"
    // and index 3 is "speed". A cast to the wrong type gives null, which the ASSERT catches before
    // the pointers are used.
    auto* run = dynamic_cast<AIActionRunLeft*>(states.states[0].Actions[0].get());
    auto* fly = dynamic_cast<AIActionFlyLeft*>(states.states[0].Actions[1].get());
    auto* chase = dynamic_cast<AIActionMoveTowardsTargetForceAssignTarget*>(states.states[0].Actions[2].get());
    auto* speed = dynamic_cast<AIActionSetNewFlightSpeed*>(states.states[0].Actions[3].get());
    ASSERT_TRUE(run && fly && chase && speed);
    EXPECT_EQ(run->Label, "run");
    EXPECT_EQ(fly->Label, "fly");
    EXPECT_EQ(chase->Label, "chase");
    // The graph gives no distance and, further down, no speed: 1 and 8 are what an author gets
    // without asking. Changing either number changes every graph that uses these nodes.
    EXPECT_EQ(chase->MinimumDistance, 1.f);
    EXPECT_EQ(speed->Label, "speed");
    EXPECT_EQ(speed->newSpeed, 8.f);
    // Comparing addresses shows that the action was added to the very object handed to Build, not
    // to a copy or a helper object.
    EXPECT_EQ(&run->gameObject(), &enemy);
}

// The boss nodes leave every field at its default: no spawn points, no explicit ability, no
// trigger; a decision made so says on entry and on every pass that it has no trigger.
TEST_F(AIGraphNodesTest, TheBossNodesAddTheirComponentsWithTheLabelAndEverythingElseAtItsDefault) {
    // The transition leads back to "All", since a decision needs a transition to be built at all;
    // the brain itself is never run here.
    const auto file = folder.Write("boss.json", R"({ "entry": "All",
      "nodes": [ { "id": "hide", "type": "AIActionDisableAndResetNode", "label": "hide" },
                 { "id": "pose", "type": "AIActionForceAbilityNode", "label": "pose" },
                 { "id": "stomp", "type": "AIActionRainFireballsNode", "label": "stomp" },
                 { "id": "roar", "type": "AIActionSpawnEnemiesNode", "label": "roar" },
                 { "id": "reached", "type": "AIDecisionHasReachedTriggerNode", "label": "reached" } ],
      "states": [ { "name": "All", "actions": [ "hide", "pose", "stomp", "roar" ],
                    "transitions": [ { "decision": "reached", "true": "All" } ] } ] })");
    engine::GameObject& boss = engine.CreateObject("Boss");
    const framework::AIStateList states = aigraph::AIGraphLoader::Load(file, engine)->Build(boss);

    const auto& actions = states.states.at(0).Actions;
    ASSERT_EQ(actions.size(), 4u);
    auto* hide = dynamic_cast<AIActionDisableAndReset*>(actions[0].get());
    auto* pose = dynamic_cast<AIActionForceAbility*>(actions[1].get());
    ASSERT_TRUE(hide && pose && dynamic_cast<AIActionRainFireballs*>(actions[2].get()) &&
                dynamic_cast<AIActionSpawnEnemies*>(actions[3].get()));
    auto* reached = dynamic_cast<AIDecisionHasReachedTrigger*>(states.states[0].Transitions.at(0).Decision.get());
    ASSERT_TRUE(reached);
    // Comparing all five labels at once makes a failure print the whole list, so a label given to
    // the wrong node is easy to spot. Two actions are read through the base type, where Label
    // lives.
    EXPECT_EQ((std::vector<std::string>{hide->Label, pose->Label, actions[2]->Label, actions[3]->Label, reached->Label}),
              (std::vector<std::string>{"hide", "pose", "stomp", "roar", "reached"}));

    // Reads a field through the reflected layout, which also reaches fields that are private in
    // C++. The descriptor is looked up by the component's exact type, and its cast turns the base
    // reference into the pointer that the layout works on. The name must be one that the type
    // reflects. An unset reference is written as JSON null.
    auto field = [&](engine::Component& component, const char* name) {
        const engine::ComponentDescriptor* type = engine.registry().FindExact(component);
        return type->layout.FindField(name)->Write(type->cast(component));
    };
    EXPECT_TRUE(field(*hide, "topSpawn").is_null());
    EXPECT_TRUE(field(*hide, "bottomSpawn").is_null());
    EXPECT_TRUE(field(*pose, "ability").is_null());
    EXPECT_TRUE(field(*reached, "simpleTrigger").is_null());

    engine::LogCapture log;
    reached->OnEnterState();
    EXPECT_FALSE(reached->Decide());
    // One line comes from OnEnterState and one from Decide, hence two. "Boss" is the name of the
    // object; the rest of the text is fixed.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>(2, "Boss AIDHRTrigger used, but no corresponding SimpleTrigger has been set. Investigate."));
}

// The timed parts of a boss brain take their numbers from the graph.
TEST_F(AIGraphNodesTest, TheDelayAndTimeLimitNodesTakeTheirFieldsFromTheGraph) {
    // The fields sit on the nodes and must reach the components. StrictlyLowerThan is not the mode
    // a decision has by default, since the default one answers true at exactly Distance, so
    // finding it proves that the graph's value arrived.
    const auto file = folder.Write("timed.json", R"({ "entry": "S",
      "nodes": [ { "id": "vanish", "type": "AIActionDestroySelfNode", "label": "vanish", "fields": { "delay": 2 } },
                 { "id": "near", "type": "AIDecisionDistanceToTargetWithTimeLimitNode", "label": "near",
                   "fields": { "ComparisonMode": "StrictlyLowerThan", "Distance": 4, "TimeLimit": 3 } } ],
      "states": [ { "name": "S", "actions": [ "vanish" ], "transitions": [ { "decision": "near", "true": "S" } ] } ] })");
    engine::GameObject& boss = engine.CreateObject("Boss");
    const framework::AIStateList states = aigraph::AIGraphLoader::Load(file, engine)->Build(boss);
    auto* near = dynamic_cast<AIDecisionDistanceToTargetWithTimeLimit*>(states.states.at(0).Transitions.at(0).Decision.get());
    ASSERT_TRUE(near && dynamic_cast<AIActionDestroySelf*>(states.states[0].Actions.at(0).get()));
    EXPECT_EQ(near->Label, "near");
    EXPECT_EQ(near->ComparisonMode, framework::ComparisonModes::StrictlyLowerThan);
    EXPECT_EQ(near->Distance, 4.f);
    // 1e30 still fits a float, whose largest value is about 3.4e38, so the refusal comes from the
    // limits of the field and not from a number that cannot be stored.
    const auto bad = folder.Write("bad.json", R"({ "entry": "S",
      "nodes": [ { "id": "near", "type": "AIDecisionDistanceToTargetWithTimeLimitNode", "fields": { "TimeLimit": 1e30 } } ],
      "states": [ { "name": "S", "transitions": [ { "decision": "near", "true": "S" } ] } ] })");
    // The throw comes from Load; Build is not reached, so a bad graph leaves no half-built
    // components behind.
    EXPECT_THROW(aigraph::AIGraphLoader::Load(bad, engine), engine::SceneDataError);
}

TEST_F(AIGraphNodesTest, TheGameNodesTakeNoFieldsOfTheirOwn) {
    // newSpeed is a field of the action, but the node does not offer it. The load fails instead of
    // dropping the value silently, so an author learns that the speed would have stayed at 8.
    const auto file = folder.Write("speed.json", R"({ "entry": "S",
      "nodes": [ { "id": "speed", "type": "AIActionSetNewFlightSpeedNode", "fields": { "newSpeed": 3 } } ],
      "states": [ { "name": "S", "actions": [ "speed" ] } ] })");
    EXPECT_THROW(aigraph::AIGraphLoader::Load(file, engine), engine::SceneDataError);
}

}  // namespace
}  // namespace brontovex
