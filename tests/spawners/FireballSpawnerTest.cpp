/*
 * Runs three kinds of spawner and checks where, in which direction and when they launch pooled
 * objects. Most tests step single frames, record the launched object and switch it off, so that a
 * pool of one can serve the next frame. Others follow the countdown, the errors of faulty levels,
 * the pterodactyl spawner's choice between pooled objects and enemy groups, and the trigger that
 * switches a spawner on. The level must list the hero as a player, because the plain spawner
 * places its launches relative to the player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/weapons/Projectile.h"
#include "spawners/FireballSpawner.h"
#include "spawners/TurnOnFireballSpawner.h"

namespace brontovex {
namespace {

// Compared with whole log lines, so it must match the logged text to the letter.
constexpr char kNoPoolable[] = "Spawner is trying to spawn objects that don't have a PoolableObject component.";

// A hero at x = 5; spawn points "top" (0, 8, 3), "bottom" (0, -2, 4) and a row p1..p3; a
// pterodactyl boss; and a spawner of a chosen type with a pool of one object on its own object,
// with a feedback player. Pooled templates: "Fireball" (a still projectile turned 30 degrees),
// "Stone" (no Projectile), "Rock" (no PoolableObject); "Group" is the pterodactyl's enemy group.
class FireballSpawnerTest : public ArenaFixture {
protected:
    // The template's 30 degree turn tells a launch that keeps the object's own rotation from one
    // that takes the spawner's. Speed 0 keeps a launched projectile where it was placed, so its
    // position can be compared.
    FireballSpawnerTest() {
        folder.Write("Fireball.json", R"({ "name": "Fireball", "rotation": 30, "components": [
            { "type": "PoolableObject" }, { "type": "Projectile", "fields": { "Speed": 0 } } ] })");
        folder.Write("Stone.json", R"({ "name": "Stone", "components": [ { "type": "PoolableObject" } ] })");
        folder.Write("Group.json", R"({ "name": "Group", "components": [ { "type": "PoolableObject" } ] })");
    }

    // `fields`: the spawner's further fields; `extra`: further objects of the scene.
    void LoadSpawner(const std::string& type, const std::string& fields, const std::string& pooled = "Fireball", float rotation = 0.f,
                     int poolSize = 1, const std::string& group = "Group", const std::string& extra = "") {
        // References common to the spawner types come first; the row of points and the boss with
        // its group are added only for the types that use them.
        std::string references = R"("topSpawner": { "ref": "top" }, "bottomSpawner": { "ref": "bottom" })";
        if (type == "MultiFireballSpawner") references += R"(, "spawnLocations": [ { "ref": "p1" }, { "ref": "p2" }, { "ref": "p3" } ])";
        if (type == "PterodactylBossFightObjectSpawner")
            references += R"(, "groupOfEnemies": { "asset": ")" + group + R"(.json" }, "pterodactylBoss": { "ref": "boss" })";
        // A comma is put before the further fields when there are some, but the further objects
        // are appended as they stand, so that text must begin with its own comma.
        Load(R"({ "id": "hero", "name": "Hero", "layer": "Player", "position": [5, 0, 0], "components": [
                    { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" } ] },
                { "id": "top", "name": "Top", "position": [0, 8, 3] },
                { "id": "bottom", "name": "Bottom", "position": [0, -2, 4] },
                { "id": "p1", "name": "P1", "position": [10, 6, 1] },
                { "id": "p2", "name": "P2", "position": [20, 7, 2] },
                { "id": "p3", "name": "P3", "position": [30, 8, 3] },
                { "id": "boss", "name": "Boss", "components": [ { "type": "Health" } ] },
                { "id": "spawner", "name": "Spawner", "rotation": )" +
             std::to_string(rotation) + R"(, "components": [
                    { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": ")" +
             pooled + R"(.json" },
                      "PoolSize": )" +
             std::to_string(poolSize) + R"(, "PoolCanExpand": false } },
                    { "type": "FeedbackPlayer" },
                    { "type": ")" +
             type + R"(", "fields": { )" + references + (fields.empty() ? "" : ", " + fields) + R"( } } ] })" + extra);
        // Enters the hero in the level's player list by hand; a test for a level without a player
        // empties the list again.
        Level().Players.emplace_back(&Get<framework::Character>("hero"));
    }

    // Finds the other spawner types through this base type too, so the countdown and status checks
    // work for each of them.
    FireballSpawner& Spawner() { return Get<FireballSpawner>("spawner"); }
    int PlayCount() { return Get<framework::FeedbackPlayer>("spawner").playCount(); }
    // Enemy groups appear as roots of the scene and are not switched off by LaunchFrame, so this
    // total grows over a test.
    int Groups() {
        int count = 0;
        for (const auto& root : engine.scenes().activeScene().roots()) count += root->name() == "Group" && root->activeSelf();
        return count;
    }
    // One frame; the pooled object it launched (then handed back to the pool), if any.
    struct Launch {
        // Stays false when the frame launched no pooled object, in which case the other fields
        // mean nothing.
        bool launched = false;
        engine::Vector3 position;
        engine::Vector3 direction;
        float rotation = 0.f;
        bool mirrored = false;
    };
    // Reads everything it needs before switching the object off, which frees it for the next
    // frame. At most one copy may be active, as a launch left over from before would be mistaken
    // for a new one.
    Launch LaunchFrame(const std::string& pooled = "Fireball") {
        Frames(1);
        const std::vector<engine::GameObject*> active = ActiveCopies(pooled);
        EXPECT_LE(active.size(), 1u);
        if (active.empty()) return {};
        engine::GameObject& object = *active.front();
        // Direction and mirroring keep these empty values for an object without a Projectile.
        Launch launch{true, object.transform().position(), {}, object.transform().rotation(), false};
        if (const framework::Projectile* projectile = object.GetComponent<framework::Projectile>()) {
            launch.direction = projectile->Direction;
            launch.mirrored = projectile->Mirrored();
        }
        object.SetActive(false);
        return launch;
    }
    // Allows a small rounding error on each axis, since directions turned by an angle do not come
    // out exact.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    }
};

TEST_F(FireballSpawnerTest, EachSpawnerLaunchesFromItsOwnPlacesInItsOwnDirectionWithEqualOdds) {
    struct Case {
        const char* type;
        float spawnerRotation;
        std::vector<engine::Vector3> places;
        engine::Vector3 direction;
        float rotation;
    };
    // An interval of 0 makes a launch due in each frame, which gives enough samples to judge the
    // odds.
    const std::string fields = R"("speed": 4, "fireballOffset": 1.5, "timeBetweenFireballsMin": 0, "timeBetweenFireballsMax": 0)";
    // The plain spawner takes x from the hero plus the offset, 5 + 1.5 = 6.5, only the height from
    // its points, and z 0. Its direction is left at speed 4 turned by its own 90 degrees, (0, -4).
    // The multi spawner uses its points whole and goes right whatever its rotation. The
    // pterodactyl spawner also uses whole points, turns left by 180 degrees into (4, 0), and gives
    // its object that rotation in place of the template's 30.
    for (const Case& c : {Case{"FireballSpawner", 90.f, {{6.5f, 8.f, 0.f}, {6.5f, -2.f, 0.f}}, {0.f, -4.f, 0.f}, 30.f},
                          Case{"MultiFireballSpawner", 90.f, {{10.f, 6.f, 1.f}, {20.f, 7.f, 2.f}, {30.f, 8.f, 3.f}}, {4.f, 0.f, 0.f}, 30.f},
                          Case{"PterodactylBossFightObjectSpawner", 180.f, {{0.f, 8.f, 3.f}, {0.f, -2.f, 4.f}}, {4.f, 0.f, 0.f}, 180.f}}) {
        SCOPED_TRACE(c.type);
        LoadSpawner(c.type, fields, "Fireball", c.spawnerRotation);
        std::vector<int> hits(c.places.size(), 0);
        int launches = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const Launch launch = LaunchFrame();
            // The pterodactyl spawner may launch an enemy group instead, so a frame without a
            // pooled object is no failure.
            if (!launch.launched) continue;
            ++launches;
            bool known = false;
            for (std::size_t i = 0; i < c.places.size(); ++i)
                if (Near(launch.position, c.places[i])) known = true, ++hits[i];
            ASSERT_TRUE(known) << "launched at " << launch.position.x << ", " << launch.position.y << ", " << launch.position.z;
            ASSERT_TRUE(Near(launch.direction, c.direction)) << launch.direction.x << ", " << launch.direction.y;
            ASSERT_FLOAT_EQ(launch.rotation, c.rotation);
            ASSERT_TRUE(launch.mirrored) << "the spawner always faces left";
        }
        // With 600 launches from two places the fair share is 300 and each count must lie between
        // 240 and 360; the frames that launched nothing are left out of the share.
        const double fair = static_cast<double>(launches) / static_cast<double>(c.places.size());
        for (int count : hits) {
            EXPECT_GT(count, 0.8 * fair);
            EXPECT_LT(count, 1.2 * fair);
        }
    }
}

TEST_F(FireballSpawnerTest, LaunchesInTheFirstFrameOnThenOncePerIntervalAndSwitchingKeepsTheCountdown) {
    // A pool of ten lets the launched objects stay active, so a launch shows as a rise in the
    // number of active copies.
    LoadSpawner("FireballSpawner", R"("speed": 1, "timeBetweenFireballsMin": 2, "timeBetweenFireballsMax": 2)", "Fireball", 0.f, 10);
    std::vector<int> launchFrames;
    auto run = [&](int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            const std::size_t before = ActiveCopies("Fireball").size();
            // Steps of 0.25 s are exact in binary, so an interval of 2 s is 8 frames with no
            // drift.
            Frames(1, 0.25f);
            if (ActiveCopies("Fireball").size() > before) launchFrames.push_back(frame);
        }
    };
    run(1, 20);
    // The launch in frame 17 set the countdown to 2, and three more frames of 0.25 s leave 1.25.
    EXPECT_FLOAT_EQ(Spawner().TimeToFireball(), 1.25f);
    Spawner().SetSpawnerStatus(false);
    run(21, 30);
    EXPECT_FLOAT_EQ(Spawner().TimeToFireball(), 1.25f) << "the countdown stands still while off";
    Spawner().SetSpawnerStatus(true);
    run(31, 36);
    // From 1.25 the countdown needs five more frames once switched on, 31 to 35, so the fourth
    // launch falls in frame 35.
    EXPECT_EQ(launchFrames, (std::vector<int>{1, 9, 17, 35}));
}

TEST_F(FireballSpawnerTest, FaultyLaunchesFailAsTheLevelDataDeserves) {
    struct Case {
        const char* what;
        const char* type;
        const char* pooled;
        int poolSize;
        bool withPlayer;
        // The error of each of the 3 frames, exactly as logged or (for an engine error, which the
        // step guard places) within the line; none for a silent miss.
        std::string error;
        // Selects between comparing the whole log line and looking for the text within it.
        bool exact;
    };
    for (const Case& c : {
             Case{"a pooled object without PoolableObject", "FireballSpawner", "Rock", 1, true, kNoPoolable, true},
             Case{"pterodactyl objects without PoolableObject", "PterodactylBossFightObjectSpawner", "Rock", 1, true, kNoPoolable, true},
             Case{"an empty pool", "FireballSpawner", "Fireball", 0, true, "", true},
             Case{"a level without a player", "FireballSpawner", "Fireball", 1, false,
                  "IndexOutOfRangeError: Index was outside the bounds of the array (index 0, size 0)", false},
         }) {
        SCOPED_TRACE(c.what);
        // The enemy group is "Rock" as well, so the pterodactyl spawner fails whichever of its two
        // kinds of launch it picks.
        LoadSpawner(c.type, R"("timeBetweenFireballsMin": 1, "timeBetweenFireballsMax": 1)", c.pooled, 0.f, c.poolSize, "Rock");
        // The loader has already listed the hero, so the list is emptied before the first frame
        // runs.
        if (!c.withPlayer) Level().Players.clear();
        engine::LogCapture log;
        Frames(3);
        const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        if (c.error.empty()) {
            EXPECT_TRUE(log.Lines().empty());
            // The first frame misses and draws 1 s, and the two frames after it count down from
            // there.
            EXPECT_FLOAT_EQ(Spawner().TimeToFireball(), 1.f - 2.f * kFrame) << "a miss still draws the next interval";
            continue;
        }
        ASSERT_EQ(errors.size(), 3u) << "the failed attempt is made again each frame";
        for (const std::string& error : errors) {
            if (c.exact) EXPECT_EQ(error, c.error);
            else EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        // The failed launch drew no new interval, so the countdown is still run out and the next
        // frame tries again.
        EXPECT_LE(Spawner().TimeToFireball(), 0.f);
    }
}

TEST_F(FireballSpawnerTest, ASpeedBeyondFlightIsReportedWhenTheSpawnerWakesAndLaunchesNothing) {
    // Capturing must begin before the load, as the message comes while the spawner wakes. The
    // value 1e30 is finite, so it is the range that refuses it, and three frames add no second
    // message.
    engine::LogCapture log;
    LoadSpawner("FireballSpawner", R"("speed": 1e30)");
    Frames(3);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Spawner: speed must be a finite number from -1000 to 1000, not 1e+30"});
    EXPECT_TRUE(ActiveCopies("Fireball").empty());
}

TEST_F(FireballSpawnerTest, AnObjectWithoutAProjectileIsStillPlacedAndActivated) {
    engine::LogCapture log;
    LoadSpawner("FireballSpawner", R"("fireballOffset": -1)", "Stone");
    const Launch launch = LaunchFrame("Stone");
    EXPECT_TRUE(launch.launched);
    // The hero's x of 5 plus the offset of -1 gives 4, so a negative offset places the object on
    // the hero's other side.
    EXPECT_EQ(launch.position.x, 4.f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FireballSpawnerTest, ThePterodactylSpawnerSplitsPoolAndGroupsPlaysFeedbacksForProjectilesAndStopsWithTheBoss) {
    LoadSpawner("PterodactylBossFightObjectSpawner", R"("speed": 2, "timeBetweenFireballsMin": 0, "timeBetweenFireballsMax": 0)");
    int projectiles = 0;
    for (int frame = 0; frame < 400; ++frame) projectiles += LaunchFrame().launched;
    const int groups = Groups();
    // With an interval of 0 each frame launches exactly one thing, so the two totals add up to the
    // number of frames.
    EXPECT_EQ(projectiles + groups, 400);
    // Even odds would give about 200 of each; 160 leaves room for chance.
    EXPECT_GT(projectiles, 160);
    EXPECT_GT(groups, 160);
    EXPECT_EQ(PlayCount(), projectiles) << "feedbacks play for objects with a Projectile only";

    Get<framework::Health>("boss").Kill();
    // Sixty frames with a launch due in each would show a spawner that was still running after the
    // boss's death.
    for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(LaunchFrame().launched);
    EXPECT_EQ(Groups(), groups) << "the groups already launched stay";
    EXPECT_FALSE(Spawner().SpawnerStatus());
}

TEST_F(FireballSpawnerTest, TheTurnOnTriggerSwitchesItsSpawnerOnOnceForTheFirstBodyOnItsLayers) {
    // The spawner is off from the load, so any launch has to come from the trigger. The further
    // objects begin with a comma because they are appended after the spawner.
    LoadSpawner("FireballSpawner", R"("spawnerStatus": false, "timeBetweenFireballsMin": 0, "timeBetweenFireballsMax": 0)", "Fireball", 0.f,
                1, "Group", R"(,
        { "id": "gate", "name": "Gate", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
            { "type": "TurnOnFireballSpawner", "fields": { "layerMask": ["Player"],
              "fireballSpawner": { "ref": "spawner", "component": "FireballSpawner" } } } ] },
        { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] })");
    TurnOnFireballSpawner& turnOn = Get<TurnOnFireballSpawner>("gate");
    // Calls the trigger's handler directly, so no physics step or movement is needed.
    auto enter = [&](const char* body) { static_cast<engine::Component&>(turnOn).OnTriggerEnter2D(Get<engine::Collider2D>(body)); };

    // The crate has no layer of its own set and so is outside the mask; it must not use up the
    // trigger's single use either.
    enter("crate");
    EXPECT_FALSE(LaunchFrame().launched);
    enter("hero");
    EXPECT_TRUE(turnOn.HasBeenTriggered());
    EXPECT_TRUE(LaunchFrame().launched) << "switched on with its countdown at 0: it launches in its next step";
    // Switched off by hand, so that a launch after the second entry could only mean the trigger
    // had worked twice.
    Spawner().SetSpawnerStatus(false);
    enter("hero");
    EXPECT_FALSE(LaunchFrame().launched) << "a second entry does nothing";
}

}  // namespace
}  // namespace brontovex
