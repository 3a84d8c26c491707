/*
 * Checks that the raptor's collider takes the run size only while it is running, and that it gets
 * the initial box back however the run ends. LoadRaptor builds the arena, StartRunning brings the
 * character through walking into the run, and ExpectInitialBox compares the collider with its
 * loaded size and offset. The parameterized part repeats one sequence for each ending: start, end,
 * look one frame later and again 30 frames after that.
 */
#include <gtest/gtest.h>

#include <string>

#include "abilities/CharacterRunAttack.h"
#include "engagement/ArenaFixture.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"

namespace brontovex {
namespace {

using Movements = framework::CharacterStates::MovementStates;

// Ground from x -20 to 20 (top at y = 0) with a wall at x = 12; a raptor 1 wide and 2 high
// standing at x = 0, running at 8 with a 3 x 1 box.
class CharacterRunAttackTest : public ArenaFixture {
protected:
    // The size is JSON text placed in the fields as it stands. DestroyOnDeath is false so that the
    // raptor can still be inspected, or respawned, after Kill.
    void LoadRaptor(const std::string& size = "[3, 1]") {
        Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [40, 1] } } ] },
                { "id": "wall", "name": "Wall", "layer": "Platforms", "position": [12.5, 2, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [1, 4] } } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "position": [0, 1, 0], "components": [
                    { "type": "Character" }, { "type": "BoxCollider2D", "fields": { "size": [1, 2] } }, { "type": "PlatformerController" },
                    { "type": "Health", "fields": { "DestroyOnDeath": false } },
                    { "type": "CharacterHorizontalMovement" },
                    { "type": "CharacterRunAttack", "fields": { "RunSpeed": 8, "runAttackColliderSize": )" +
             size + R"( } } ] })");
        // Gives the controller a few frames on the ground before a test reads or changes the
        // movement state.
        Frames(5);
    }
    framework::Character& Raptor() { return Get<framework::Character>("raptor"); }
    CharacterRunAttack& Run() { return Get<CharacterRunAttack>("raptor"); }
    engine::BoxCollider2D& Box() { return Get<engine::BoxCollider2D>("raptor"); }
    Movements State() { return Raptor().MovementState.CurrentState; }
    // RunStart has no effect on an idle character, so the input comes first and gets two frames to
    // turn into walking. The input stays held when this returns. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void StartRunning(float direction = 1.f) {
        Get<framework::CharacterHorizontalMovement>("raptor").SetHorizontalMove(direction);
        Frames(2);
        ASSERT_EQ(State(), Movements::Walking);
        Run().RunStart();
        ASSERT_EQ(State(), Movements::Running);
    }
    void ExpectInitialBox(const std::string& when) {
        EXPECT_EQ(Box().size, (engine::Vector2{1.f, 2.f})) << when;
        EXPECT_EQ(Box().offset, (engine::Vector2{0.f, 0.f})) << when;
    }
};

// The initial box reaches 2 / 2 = 1 below the object's position. At a height of 1 the same bottom
// needs an offset of -0.5, as -0.5 - 1 / 2 = -1.
TEST_F(CharacterRunAttackTest, RunningTakesTheRunSizeWithTheFeetKeptWhereTheyAre) {
    LoadRaptor();
    Run().RunStart();
    EXPECT_EQ(State(), Movements::Idle) << "an idle character does not start running";
    ExpectInitialBox("idle");
    StartRunning();
    EXPECT_EQ(Box().size, (engine::Vector2{3.f, 1.f}));
    EXPECT_EQ(Box().offset, (engine::Vector2{0.f, -0.5f}));
    Frames(10);
    EXPECT_EQ(State(), Movements::Running);
    EXPECT_EQ(Box().size, (engine::Vector2{3.f, 1.f})) << "kept while running";
    // The box is now 1 high, so its center minus 0.5 is its bottom edge, expected at the ground's
    // top within 0.05.
    EXPECT_NEAR(Get<framework::PlatformerController>("raptor").Bounds().center.y - 0.5f, 0.f, 0.05f) << "still on the ground";
}

// The ways out of a run, from an explicit stop to those that the level's geometry brings about.
enum class Ending { Stop, Freeze, Die, Revive, RunIntoTheWall, RunOffTheLedge };

// One case: its name serves both as the test's suffix and as the text of a failed box check.
struct RunEnd {
    std::string name;
    Ending ending;
    // The state a frame later: the input is still held, so a runner stopped or blocked walks on.
    Movements after;
};

class CharacterRunAttackEndTest : public CharacterRunAttackTest, public ::testing::WithParamInterface<RunEnd> {
protected:
    // Carries out the ending, including the frames it needs to happen; the caller adds one more
    // before it looks at the state.
    void End(Ending ending) {
        auto& movement = Get<framework::CharacterHorizontalMovement>("raptor");
        auto& health = Get<framework::Health>("raptor");
        switch (ending) {
            case Ending::Stop:
                Run().RunStop();
                break;
            case Ending::Freeze:
                Raptor().Freeze();
                break;
            case Ending::Die:
                health.Kill();
                break;
            case Ending::Revive:
                health.Kill();
                // The character spends two frames dead, so the respawn starts from a settled
                // death. It returns to its starting position, with the feet at 1 - 2 / 2 = 0.
                Frames(2);
                Raptor().RespawnAt({0.f, 1.f, 0.f});
                break;
            case Ending::RunIntoTheWall:
                // The 3 wide box has its front 1.5 ahead of the object, so about 10.5 units are
                // left to the wall at x = 12, roughly 1.3 s at speed 8.
                Frames(120);
                break;
            case Ending::RunOffTheLedge:
                // Turns the held input round: the ground ends at x = -20, so the raptor has some
                // 20 units to run before it can fall.
                movement.SetHorizontalMove(-1.f);
                Frames(200);
                break;
        }
    }
};

TEST_P(CharacterRunAttackEndTest, EveryWayOutOfTheRunGivesTheInitialBoxBack) {
    const RunEnd& c = GetParam();
    LoadRaptor();
    StartRunning();
    End(c.ending);
    Frames(1);
    EXPECT_EQ(State(), c.after);
    ExpectInitialBox(c.name);
    // The second look catches a box that is restored at first and then resized again, or a run
    // that resumes because the input is still held.
    Frames(30);
    ExpectInitialBox(c.name + ", later");
}

// The names become test names, so they have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ends, CharacterRunAttackEndTest,
                         ::testing::Values(RunEnd{"Stopped", Ending::Stop, Movements::Walking},
                                           RunEnd{"Frozen", Ending::Freeze, Movements::Idle}, RunEnd{"Dead", Ending::Die, Movements::Idle},
                                           RunEnd{"Revived", Ending::Revive, Movements::Idle},
                                           RunEnd{"BlockedByAWall", Ending::RunIntoTheWall, Movements::Walking},
                                           RunEnd{"OffALedge", Ending::RunOffTheLedge, Movements::Falling}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CharacterRunAttackTest, TheBoxIsRestoredEveryFrameTheCharacterIsNotRunning) {
    LoadRaptor();
    // No run has taken place here, so the restore cannot hang on the moment a run ends: it has to
    // happen in an ordinary idle frame.
    Get<framework::PlatformerController>("raptor").ResizeCollider({4.f, 4.f});
    Frames(1);
    ExpectInitialBox("resized by something else while idle");
}

}  // namespace
}  // namespace brontovex
