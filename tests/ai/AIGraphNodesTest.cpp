#include <gtest/gtest.h>

#include "ai/AIActionFlyLeft.h"
#include "ai/AIActionMoveTowardsTargetForceAssignTarget.h"
#include "ai/AIActionRunLeft.h"
#include "ai/AIActionSetNewFlightSpeed.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/packages/aigraph/AIGraphLoader.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// Each of the game's nodes adds its action with the node's label and, besides, only what the
// node itself sets.
TEST(AIGraphNodesTest, EachGameNodeAddsItsActionWithItsLabelAndItsOwnSettingsOnly) {
    engine::Engine engine;
    RegisterAllTypes(engine.registry());
    testing_support::TempFolder folder;
    const auto file = folder.Write("nodes.json", R"({ "entry": "All",
      "nodes": [ { "id": "run", "type": "AIActionRunLeftNode", "label": "run" },
                 { "id": "fly", "type": "AIActionFlyLeftNode", "label": "fly" },
                 { "id": "chase", "type": "AIActionMoveTowardsTargetForceAssignTargetNode", "label": "chase" },
                 { "id": "speed", "type": "AIActionSetNewFlySpeedNode", "label": "speed" } ],
      "states": [ { "name": "All", "actions": [ "run", "fly", "chase", "speed" ] } ] })");
    engine::GameObject& enemy = engine.CreateObject("Enemy");
    const framework::AIStateList states = aigraph::AIGraphLoader::Load(file, engine)->Build(enemy);

    ASSERT_EQ(states.states.at(0).Actions.size(), 4u);
    auto* run = dynamic_cast<AIActionRunLeft*>(states.states[0].Actions[0].get());
    auto* fly = dynamic_cast<AIActionFlyLeft*>(states.states[0].Actions[1].get());
    auto* chase = dynamic_cast<AIActionMoveTowardsTargetForceAssignTarget*>(states.states[0].Actions[2].get());
    auto* speed = dynamic_cast<AIActionSetNewFlightSpeed*>(states.states[0].Actions[3].get());
    ASSERT_TRUE(run && fly && chase && speed);
    EXPECT_EQ(run->Label, "run");
    EXPECT_EQ(fly->Label, "fly");
    EXPECT_EQ(chase->Label, "chase");
    EXPECT_EQ(chase->MinimumDistance, 1.f);
    EXPECT_EQ(speed->Label, "speed");
    EXPECT_EQ(speed->newSpeed, 8.f);
    EXPECT_EQ(&run->gameObject(), &enemy);
}

TEST(AIGraphNodesTest, TheGameNodesTakeNoFieldsOfTheirOwn) {
    engine::Engine engine;
    RegisterAllTypes(engine.registry());
    testing_support::TempFolder folder;
    const auto file = folder.Write("speed.json", R"({ "entry": "S",
      "nodes": [ { "id": "speed", "type": "AIActionSetNewFlySpeedNode", "fields": { "newSpeed": 3 } } ],
      "states": [ { "name": "S", "actions": [ "speed" ] } ] })");
    EXPECT_THROW(aigraph::AIGraphLoader::Load(file, engine), engine::SceneDataError);
}

}  // namespace
}  // namespace brontovex
