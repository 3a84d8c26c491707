/*
 * Checks a group of enemies that is hidden when the level starts and shown either by an entry into
 * its trigger area or by a respawn at the checkpoint it belongs to. An entry uses the trigger up,
 * while a respawn at that checkpoint shows the group and arms the trigger again. Tests hide an
 * enemy by hand to see whether a later event shows the group anew. A group without children only
 * leaves messages in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/CheckPoint.h"
#include "spawners/DisabledEnemySpawner.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// Checkpoints at x = 0 and 20; a dormant group at x = 25 (so it belongs to the second) of a
// raptor, whose eye is a grandchild of the group, and a pterodactyl; a crate that is not tagged
// "Player"; the hero.
class DisabledEnemySpawnerTest : public TrapFixture {
protected:
    // The children are a JSON array spliced into the group, and "[]" makes a group without
    // enemies. The crate carries the "Player" tag without being the hero, while the dog shares the
    // hero's layer but is "Untagged". The frame at the end lets the spawner start and hide its
    // group.
    void LoadGroup(const std::string& children = R"([
            { "id": "raptor", "name": "Raptor", "children": [ { "id": "eye", "name": "Eye" } ] },
            { "id": "ptero", "name": "Ptero" } ])") {
        Load(std::string(R"({ "id": "start", "name": "Start", "position": [0, 0, 0], "components": [ { "type": "CheckPoint" } ] },
                { "id": "middle", "name": "Middle", "position": [20, 0, 0], "components": [ { "type": "CheckPoint" } ] },
                { "id": "group", "name": "Group", "position": [25, 0, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true, "size": [6, 4] } }, { "type": "DisabledEnemySpawner" } ],
                  "children": )") +
             children + R"( },
                { "id": "crate", "name": "Crate", "tag": "Player", "layer": "Player", "position": [-40, 0, 0],
                  "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "dog", "name": "Dog", "tag": "Untagged", "layer": "Player", "position": [-30, 0, 0],
                  "components": [ { "type": "BoxCollider2D" } ] }, )" +
             kHero);
        Frames(1);
    }
    // Takes the parents into account, so an object that is switched on still counts as hidden
    // under a parent that is off.
    bool Shown(const std::string& enemy) { return Object(enemy).activeInHierarchy(); }
    // Goes through the checkpoint rather than moving the hero, because the checkpoint is what
    // reaches the groups assigned to it.
    void RespawnAt(const std::string& checkpoint) { Get<framework::CheckPoint>(checkpoint).SpawnPlayer(Get<framework::Character>("hero")); }
};

TEST_F(DisabledEnemySpawnerTest, TheGroupIsHiddenFromTheStartUntilSomethingTaggedPlayerEnters) {
    engine::LogCapture log;
    LoadGroup();
    for (const char* enemy : {"raptor", "ptero", "eye"}) EXPECT_FALSE(Shown(enemy)) << enemy;
    EXPECT_TRUE(Object("eye").activeSelf()) << "a grandchild is hidden with its parent, not on its own";
    Enter("group", "dog");
    EXPECT_FALSE(Shown("raptor")) << "the layer does not count, only the tag";
    Enter("group", "crate");
    for (const char* enemy : {"raptor", "ptero", "eye"}) EXPECT_TRUE(Shown(enemy)) << enemy;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DisabledEnemySpawnerTest, ASecondEntryBeforeARespawnDoesNothing) {
    LoadGroup();
    Enter("group", "hero");
    // Leaving first makes the next call a real second entry.
    Exit("group", "hero");
    // Switched off by hand as a marker: if the second entry showed the group again, the raptor
    // would be back.
    Object("raptor").SetActive(false);
    Enter("group", "hero");
    EXPECT_FALSE(Shown("raptor"));
    EXPECT_TRUE(Shown("ptero"));
}

TEST_F(DisabledEnemySpawnerTest, ARespawnAtItsOwnCheckpointShowsTheGroupAtOnceAndReArmsTheArea) {
    LoadGroup();
    // Without this assignment the respawn checks below would say nothing about the group, so the
    // test stops here if it is absent.
    ASSERT_EQ(Read(Get<framework::CheckPoint>("middle"), "AssignedCount"), 1);
    RespawnAt("start");
    EXPECT_FALSE(Shown("raptor")) << "another checkpoint's respawn leaves the group alone";
    RespawnAt("middle");
    EXPECT_TRUE(Shown("raptor")) << "shown although the hero is nowhere near the area";
    EXPECT_TRUE(Shown("ptero"));
    EXPECT_EQ(Read(Get<DisabledEnemySpawner>("group"), "hasBeenTriggered"), false);

    // The flag going from false to true shows that the area reacts to an entry again after the
    // respawn.
    Enter("group", "hero");
    EXPECT_EQ(Read(Get<DisabledEnemySpawner>("group"), "hasBeenTriggered"), true);
    // Hidden by hand so that the second respawn has something to bring back.
    Object("ptero").SetActive(false);
    RespawnAt("middle");
    EXPECT_TRUE(Shown("ptero"));
    Frames(2);
    EXPECT_TRUE(Shown("ptero")) << "nothing hides the group again";
}

TEST_F(DisabledEnemySpawnerTest, AGroupWithoutEnemiesSaysSoAtTheStartAndWhenTriggered) {
    engine::LogCapture log;
    LoadGroup("[]");
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"[DisabledEnemySpawner.Start] Triggered enemy spawner, but no enemies are associated to this object."});
    Enter("group", "hero");
    RespawnAt("middle");
    const std::string note =
        "[DisabledEnemySpawner.SpawnAllObjects] Triggered enemy spawner, but not enemies are associated to this object.";
    // The entry and the respawn each leave one note, which shows that both take the same path to
    // the spawning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{note, note}));
}

}  // namespace
}  // namespace brontovex
