/*
 * Checks what AIActionStopChasing leaves behind once its state is over. The brain goes from "Act"
 * to "Stop" and back, and the test then walks the raptor over the left edge of the level to see
 * the released bound at work.
 */
#include <gtest/gtest.h>

#include "ai/EnemyFixture.h"
#include "platform/framework/characters/CharacterLevelBounds.h"

namespace brontovex {
namespace {

using Bound = framework::CharacterLevelBounds::BoundsBehavior;
using Movements = framework::CharacterStates::MovementStates;

class AIActionStopChasingTest : public EnemyFixture {};

TEST_F(AIActionStopChasingTest, TheLeftBoundStaysReleasedAndTheCharacterIdleAfterTheState) {
    LoadEnemy(std::string(kWalker) +
                  R"(, { "type": "CharacterLevelBounds" }, { "type": "AIActionDoNothing" }, { "type": "AIActionStopChasing" })",
              "AIActionDoNothing", R"(, { "StateName": "Stop", "Actions": [ { "ref": "raptor", "component": "AIActionStopChasing" } ] })");
    Frames(1);
    // Set to Walking first, so that Idle after the transition must be the action's doing.
    Raptor().MovementState.ChangeState(Movements::Walking);
    Brain().TransitionToState("Stop");
    EXPECT_EQ(Raptor().MovementState.CurrentState, Movements::Idle);
    // Leaving the state is the point here: an exit step that restored the bound would fail the
    // next check.
    Brain().TransitionToState("Act");
    EXPECT_EQ(Get<framework::CharacterLevelBounds>("raptor").Left, Bound::Nothing);
    // Released, the character walks out past the left edge of the level (x -100).
    Object("raptor").transform().set_position({-99.f, 0.5f, 0.f});
    Movement().SetHorizontalMove(-1.f);
    Frames(30);
    EXPECT_LT(Object("raptor").transform().position().x, -100.f);
}

}  // namespace
}  // namespace brontovex
