/*
 * Steps an enemy spawner through game time and checks which enemies appear, where and in which
 * frame. Periodic waves come from the spawner's own countdown, which runs only while it is
 * switched on. Large waves are coroutines that the spawner makes but another behaviour starts, so
 * they depend on that owner as well as on the spawner. The trigger area is a third path, switching
 * the spawner on after a delay. Enemies are recognised by name among the scene's root objects, and
 * the tests compare counts before and after a step to see what was added.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "spawners/SupplementalEnemySpawner.h"
#include "spawners/TurnOnSupplementalEnemyPooler.h"

namespace brontovex {
namespace {

// A quarter second is exact in binary, so countdowns reach zero without rounding error: 1 s is
// four frames, and a 0.3 s wait ends on the second.
constexpr float kQuarter = 0.25f;

// Starts large waves on itself, as the boss's roar does.
class WaveOwner : public engine::Behaviour {};

// A wave spawner with flyers ("Flyer", turned 10 degrees) at "top" (0, 9), runners ("Runner") at
// "bottom" (0, -1) and brutes ("Brute") at "left" (-5, 6, turned 45) and "right" (5, 6, turned
// -45); a trigger area "gate" that switches it on; a hero and a crate.
class SupplementalEnemySpawnerTest : public ArenaFixture {
protected:
    // The templates are written before a level is loaded, because the level refers to them by file
    // name.
    SupplementalEnemySpawnerTest() {
        folder.Write("Flyer.json", R"({ "name": "Flyer", "rotation": 10 })");
        folder.Write("Runner.json", R"({ "name": "Runner" })");
        folder.Write("Brute.json", R"({ "name": "Brute" })");
    }

    // `fields` is pasted after a comma at the end of the spawner's field list, so it must hold at
    // least one member and no trailing comma.
    void LoadWaves(const std::string& fields) {
        Load(R"({ "id": "top", "name": "Top", "position": [0, 9, 0] },
                { "id": "bottom", "name": "Bottom", "position": [0, -1, 0] },
                { "id": "left", "name": "Left", "position": [-5, 6, 0], "rotation": 45 },
                { "id": "right", "name": "Right", "position": [5, 6, 0], "rotation": -45 },
                { "id": "waves", "name": "Waves", "components": [ { "type": "SupplementalEnemySpawner", "fields": {
                    "topSpawn": { "ref": "top" }, "topSpawnPrefabs": [ { "asset": "Flyer.json" } ],
                    "bottomSpawn": { "ref": "bottom" }, "bottomSpawnPrefabs": [ { "asset": "Runner.json" } ],
                    "leftUpperSpawn": { "ref": "left" }, "rightUpperSpawn": { "ref": "right" },
                    "enemyPrefabs": [ { "asset": "Brute.json" } ], )" +
             fields + R"( } } ] },
                { "id": "gate", "name": "Gate", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "TurnOnSupplementalEnemyPooler", "fields": { "layerMask": ["Player"], "initialDelay": 1,
                      "enemySpawner": { "ref": "waves", "component": "SupplementalEnemySpawner" } } } ] },
                { "id": "hero", "name": "Hero", "layer": "Player", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "owner", "name": "Owner" })");
    }
    SupplementalEnemySpawner& Waves() { return Get<SupplementalEnemySpawner>("waves"); }
    // The copies of a template in the level, in creation order.
    std::vector<engine::GameObject*> Copies(const std::string& name) {
        // Only root objects are searched, without their children. The pointers are borrowed from
        // the scene and must not be kept past a reload or the object's destruction.
        std::vector<engine::GameObject*> found;
        for (const auto& root : engine.scenes().activeScene().roots())
            if (root->name() == name) found.push_back(root.get());
        return found;
    }
    int Count(const std::string& name) { return static_cast<int>(Copies(name).size()); }
    // Every enemy's name, in creation order.
    std::vector<std::string> Enemies() {
        // One list across all three templates, so that the order between different kinds can be
        // checked, such as a runner made before a flyer.
        std::vector<std::string> names;
        for (const auto& root : engine.scenes().activeScene().roots())
            if (root->name() == "Flyer" || root->name() == "Runner" || root->name() == "Brute") names.push_back(root->name());
        return names;
    }
    // The behaviour is added on first use and then shared, so several waves can run on one owner.
    // After a reload the new owner object gets its own.
    WaveOwner& Owner() {
        if (WaveOwner* owner = Object("owner").GetComponent<WaveOwner>()) return *owner;
        return Object("owner").AddComponent<WaveOwner>();
    }
    // Calls the trigger handler directly through the base type, so the entry happens at once and
    // does not depend on where the bodies are.
    void Enter(const char* body) {
        static_cast<engine::Component&>(Get<TurnOnSupplementalEnemyPooler>("gate")).OnTriggerEnter2D(Get<engine::Collider2D>(body));
    }
};

TEST_F(SupplementalEnemySpawnerTest, PeriodicWavesComeAtTheDrawnIntervalsAndSwitchingKeepsTheCountdown) {
    LoadWaves(R"("timeBetweenSpawnsMin": 1, "timeBetweenSpawnsMax": 1)");
    std::vector<int> spawnFrames;
    // Frames are numbered from 1 across the calls. The countdown starts spent, so frame 1 spawns
    // and sets it to 1 s, and frame 5 spawns again. Frame 6 leaves 0.75 s, frames 7 to 12 change
    // nothing while the spawner is off, and frames 13 to 15 use up the rest.
    auto run = [&](int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            const std::size_t before = Enemies().size();
            Frames(1, kQuarter);
            if (Enemies().size() > before) spawnFrames.push_back(frame);
        }
    };
    run(1, 6);
    Waves().SetSpawnerStatus(false);
    run(7, 12);
    EXPECT_FLOAT_EQ(Waves().TimeUntilNextSpawn(), 0.75f) << "stands still while off";
    Waves().SetSpawnerStatus(true);
    run(13, 15);
    EXPECT_EQ(spawnFrames, (std::vector<int>{1, 5, 15}));
    for (engine::GameObject* flyer : Copies("Flyer")) {
        EXPECT_EQ(flyer->transform().position(), (engine::Vector3{0.f, 9.f, 0.f}));
        EXPECT_FLOAT_EQ(flyer->transform().rotation(), 10.f) << "the template's own rotation";
    }
    for (engine::GameObject* runner : Copies("Runner")) EXPECT_EQ(runner->transform().position(), (engine::Vector3{0.f, -1.f, 0.f}));
}

TEST_F(SupplementalEnemySpawnerTest, PeriodicWavesDrawFlyersAndRunnersWithEqualOdds) {
    // With a zero interval one enemy comes in each frame, 400 in all. At equal odds about 200 of
    // each kind are expected with a standard deviation of 10, so the limit of 160 lies four
    // deviations below and chance alone rarely crosses it.
    LoadWaves(R"("timeBetweenSpawnsMin": 0, "timeBetweenSpawnsMax": 0)");
    Frames(400);
    EXPECT_EQ(Count("Flyer") + Count("Runner"), 400);
    EXPECT_GT(Count("Flyer"), 160);
    EXPECT_GT(Count("Runner"), 160);
}

TEST_F(SupplementalEnemySpawnerTest, ALargeWaveHasItsUpperPairThenBurstsAFixedTimeApartWhetherTheSpawnerIsOnOrOff) {
    LoadWaves(R"("spawnerStatus": false, "numberOfLargeWavesMin": 2, "numberOfLargeWavesMax": 2, "timeBetweenLargeWaves": 0.5)");
    Frames(1, kQuarter);
    engine::Routine wave = Waves().InstantiateLargeWaveOfEnemies();
    EXPECT_TRUE(Enemies().empty()) << "made, not started";
    // Starting the routine runs it up to its first wait, so the first brute exists before another
    // frame passes. The routine is moved because the owner takes it over.
    Owner().StartCoroutine(std::move(wave));
    const std::vector<engine::GameObject*> brutes = Copies("Brute");
    ASSERT_EQ(brutes.size(), 1u) << "the first upper enemy comes at once";
    EXPECT_EQ(brutes[0]->transform().position(), (engine::Vector3{-5.f, 6.f, 0.f}));
    EXPECT_FLOAT_EQ(brutes[0]->transform().rotation(), 45.f) << "the spawn point's rotation";

    std::vector<std::vector<std::string>> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        const std::size_t before = Enemies().size();
        Frames(1, kQuarter);
        const std::vector<std::string> all = Enemies();
        // New enemies are appended behind the existing ones, so everything past the old size was
        // made in this frame. Frame 0 reaches 0.25 s, short of the 0.3 s wait; frame 1 passes it,
        // and the next burst follows 0.5 s later in frame 3.
        perFrame.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    using Names = std::vector<std::string>;
    EXPECT_EQ(perFrame, (std::vector<Names>{{}, {"Brute", "Runner", "Flyer"}, {}, {"Runner", "Flyer"}, {}, {}, {}, {}}))
        << "0.3 s, then a burst (ground before flying), then one burst each 0.5 s";
    EXPECT_FLOAT_EQ(Copies("Brute")[1]->transform().rotation(), -45.f);
    EXPECT_EQ(Copies("Brute")[1]->transform().position(), (engine::Vector3{5.f, 6.f, 0.f}));
}

TEST_F(SupplementalEnemySpawnerTest, TheNumberOfBurstsIsDrawnWithItsUpperBoundLeftOut) {
    struct Case {
        int min;
        int max;
        std::set<int> bursts;
    };
    // The bounds 2 and 4 give 2 or 3 bursts. Equal bounds give exactly that number, although the
    // upper one is otherwise left out, and 0 leaves just the upper pair.
    for (const Case& c : {Case{2, 4, {2, 3}}, Case{3, 3, {3}}, Case{0, 0, {0}}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        LoadWaves(R"("spawnerStatus": false, "timeBetweenLargeWaves": 0, "numberOfLargeWavesMin": )" + std::to_string(c.min) +
                  R"(, "numberOfLargeWavesMax": )" + std::to_string(c.max));
        Frames(1);
        std::set<int> seen;
        for (int wave = 0; wave < 30; ++wave) {
            const int before = static_cast<int>(Enemies().size());
            Owner().StartCoroutine(Waves().InstantiateLargeWaveOfEnemies());
            // Long enough for the wave to finish, so its enemies are not counted towards the next
            // one.
            Frames(60);
            const int made = static_cast<int>(Enemies().size()) - before;
            ASSERT_EQ(made % 2, 0);
            // Takes off the two brutes and halves the rest, since each burst makes a runner and a
            // flyer: 6 enemies made are (6 - 2) / 2 = 2 bursts. The check above keeps the division
            // exact.
            seen.insert((made - 2) / 2);
        }
        EXPECT_EQ(seen, c.bursts);
    }
}

TEST_F(SupplementalEnemySpawnerTest, LargeWavesRunSideBySideStopWithPausedTimeAndEndWithTheirOwner) {
    LoadWaves(R"("spawnerStatus": false, "numberOfLargeWavesMin": 3, "numberOfLargeWavesMax": 3, "timeBetweenLargeWaves": 1)");
    Frames(1, kQuarter);
    Owner().StartCoroutine(Waves().InstantiateLargeWaveOfEnemies());
    Owner().StartCoroutine(Waves().InstantiateLargeWaveOfEnemies());
    Frames(2, kQuarter);
    EXPECT_EQ(Enemies().size(), 2u * 4u) << "each: its upper pair and its first burst";

    // The time scale is static state shared by the whole engine. Forty frames would be 10 s of
    // running time, enough for both waves to finish if they ignored the pause.
    engine::Time::set_timeScale(0.f);
    Frames(40, kQuarter);
    EXPECT_EQ(Enemies().size(), 8u) << "paused game time holds the waves";
    engine::Time::set_timeScale(1.f);
    Frames(4, kQuarter);
    EXPECT_EQ(Enemies().size(), 2u * 6u);

    // Each wave still has its third burst to come, so the count would reach 16 if the routines
    // kept running on an inactive owner.
    Object("owner").SetActive(false);
    Frames(20, kQuarter);
    EXPECT_EQ(Enemies().size(), 12u) << "the waves end with their owner; their enemies stay";
}

TEST_F(SupplementalEnemySpawnerTest, AWaveOutlivingItsSpawnerEndsWithAnErrorAndTouchesNothing) {
    LoadWaves(R"("spawnerStatus": false, "numberOfLargeWavesMin": 3, "numberOfLargeWavesMax": 3, "timeBetweenLargeWaves": 1)");
    Frames(1, kQuarter);
    Owner().StartCoroutine(Waves().InstantiateLargeWaveOfEnemies());
    // The first brute is already out and the wave is waiting when its spawner goes. The routine
    // finds the spawner missing when it resumes on the second frame, and the one error shows that
    // it does not try again.
    engine.Destroy(Object("waves"));
    engine::LogCapture log;
    Frames(4, kQuarter);
    EXPECT_EQ(Enemies().size(), 1u);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("NullReferenceError"), std::string::npos);
}

TEST_F(SupplementalEnemySpawnerTest, TheTriggerSwitchesTheSpawnerOnAfterItsDelayOnceForTheFirstBodyOnItsLayers) {
    // The 100 s interval keeps a second periodic enemy out of the test, so the single enemy below
    // comes from the countdown that was already spent at switch-on.
    LoadWaves(R"("spawnerStatus": false, "timeBetweenSpawnsMin": 100, "timeBetweenSpawnsMax": 100)");
    Frames(1, kQuarter);
    Enter("crate");
    Frames(8, kQuarter);
    EXPECT_FALSE(Waves().SpawnerStatus());

    Enter("hero");
    Frames(3, kQuarter);
    // Entered again 0.75 s into the delay: if this restarted the wait, the spawner would still be
    // off one frame later.
    Enter("hero");
    EXPECT_FALSE(Waves().SpawnerStatus()) << "still waiting";
    Frames(1, kQuarter);
    EXPECT_TRUE(Waves().SpawnerStatus()) << "1 s after the entry";
    EXPECT_EQ(Enemies().size(), 0u) << "switched on by the routine, after this frame's periodic step";
    Frames(1, kQuarter);
    EXPECT_EQ(Enemies().size(), 1u);

    Waves().SetSpawnerStatus(false);
    // Eight frames are 2 s, twice the delay, so a routine started by the second entry would have
    // switched the spawner back on by now.
    Frames(8, kQuarter);
    EXPECT_FALSE(Waves().SpawnerStatus()) << "the second entry started nothing";
    Enter("hero");
    Frames(8, kQuarter);
    EXPECT_FALSE(Waves().SpawnerStatus());
}

TEST_F(SupplementalEnemySpawnerTest, FaultyLevelDataIsReportedWhereItEnters) {
    struct Case {
        const char* fields;
        std::string error;
    };
    // The lower limit for numberOfLargeWavesMax is the minimum given in the same data, which is
    // why the second message says from 4.
    for (const Case& c :
         {Case{R"("timeBetweenSpawnsMin": -1)", "Waves: timeBetweenSpawnsMin must be a finite number from 0 to 86400, not -1"},
          Case{R"("numberOfLargeWavesMin": 4, "numberOfLargeWavesMax": 2)",
               "Waves: numberOfLargeWavesMax must be a finite number from 4 to 1000, not 2"},
          Case{R"("timeBetweenLargeWaves": 1e30)", "Waves: timeBetweenLargeWaves must be a finite number from 0 to 86400, not 1e+30"}}) {
        SCOPED_TRACE(c.fields);
        // Capturing starts before the load, so errors from loading count too. One error over three
        // frames shows that the spawner is disabled after the first report.
        engine::LogCapture log;
        LoadWaves(c.fields);
        Frames(3);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.error});
        EXPECT_FALSE(Waves().enabled());
        EXPECT_TRUE(Enemies().empty());
    }
}

TEST_F(SupplementalEnemySpawnerTest, AnEmptyTemplateListFailsEachFrameWithoutResettingTheCountdown) {
    // The empty lists repeat keys that LoadWaves has already written, and the test relies on the
    // later ones taking effect.
    LoadWaves(R"("timeBetweenSpawnsMin": 5, "timeBetweenSpawnsMax": 5, "topSpawnPrefabs": [], "bottomSpawnPrefabs": [])");
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 3u);
    // A failed spawn leaves the countdown spent instead of setting it to 5 s, so the spawner tries
    // and fails again in the next frame.
    EXPECT_LE(Waves().TimeUntilNextSpawn(), 0.f);
}

}  // namespace
}  // namespace brontovex
