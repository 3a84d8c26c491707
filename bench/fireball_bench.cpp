// Boss fights at scale: 500 fireballs in flight with contact damage, and what ten minutes of a
// T-Rex fight with waves and a pterodactyl launcher leave in the level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/weapons/Projectile.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace {

constexpr int kProjectiles = 500;
constexpr float kFrame = 1.f / 60.f;

// A folder of scene files, removed at the end.
class BenchFiles {
public:
    BenchFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brontovex-fireball-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
    }
    ~BenchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }

private:
    std::filesystem::path folder_;
};

// A fireball that stays out `lifeTime` seconds (0: until something hands it back).
std::string Fireball(int lifeTime) {
    return R"({ "name": "Fireball", "layer": "Projectiles", "components": [
    { "type": "PoolableObject", "fields": { "LifeTime": )" +
           std::to_string(lifeTime) + R"( } },
    { "type": "Projectile", "fields": { "Speed": 1, "Direction": [-6, -0.5] } },
    { "type": "Rigidbody2D", "fields": { "bodyType": "Kinematic" } },
    { "type": "BoxCollider2D", "fields": { "isTrigger": true, "size": [0.5, 0.5] } },
    { "type": "DamageOnTouch", "fields": { "DamageCaused": 1 } } ] })";
}

// One whole frame with 500 fireballs flying over a floor, through a row of heroes that they hurt:
// each fireball's own step (its ray cast for the ground), the physics world moving its body and
// the trigger overlaps of its contact damage. `per_projectile` is the frame divided by 500.
void BM_LiveProjectiles(benchmark::State& state) {
    engine::LogCapture quiet;
    BenchFiles files;
    files.Write("fireball.json", Fireball(0));
    std::string objects = R"({ "name": "Floor", "layer": "Platforms", "position": [0, -40], "components": [
        { "type": "BoxCollider2D", "fields": { "size": [4000, 1] } } ] })";
    for (int i = 0; i < 20; ++i)
        objects += R"(, { "name": "Hero", "layer": "Player", "position": [)" + std::to_string(i * 5) + R"(, 5], "components": [
            { "type": "Health", "fields": { "Invulnerable": true } }, { "type": "BoxCollider2D", "fields": { "size": [1, 2] } } ] })";
    for (int i = 0; i < kProjectiles; ++i)
        objects += R"(, { "prefab": "fireball.json", "position": [)" + std::to_string(i % 50 * 2) + ", " + std::to_string(i / 50) + "] }";
    const auto scene = files.Write("fireballs.json", R"({ "scene": "Fireballs", "objects": [ )" + objects + " ] }");

    engine::Engine engine;
    brontovex::RegisterAllTypes(engine.registry());
    engine.scenes().LoadSceneFile(scene);
    engine.Tick(kFrame);
    for (auto _ : state) engine.Tick(kFrame);
    if (engine.FindObjectsOfType<framework::Projectile>().size() != static_cast<std::size_t>(kProjectiles)) std::abort();
    state.counters["per_projectile"] =
        benchmark::Counter(kProjectiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiveProjectiles)->Unit(benchmark::kMicrosecond);

// Ten minutes (36,000 frames) of a T-Rex fight: periodic waves every 0.5-1 s, a large wave of
// 2-5 bursts every 20 s, and a pterodactyl launcher every 0.3-0.6 s (a pooled fireball or a new
// group of two enemies). Nothing the game layer creates is ever removed, so `objects_alive` is
// the number of root objects at the end (a group counts once) and `late_frame_us` the mean cost
// of a frame over the last ten seconds.
void BM_BossFightTenMinutes(benchmark::State& state) {
    engine::LogCapture quiet;
    BenchFiles files;
    // A fireball thrown across the arena goes back to its pool after three seconds.
    files.Write("fireball.json", Fireball(3));
    files.Write("flyer.json", R"({ "name": "Flyer", "components": [ { "type": "Health" } ] })");
    files.Write("runner.json", R"({ "name": "Runner", "components": [ { "type": "Health" } ] })");
    files.Write("group.json", R"({ "name": "Group", "components": [ { "type": "PoolableObject" } ], "children": [
        { "name": "Raptor", "components": [ { "type": "Health" } ] }, { "name": "Raptor", "components": [ { "type": "Health" } ] } ] })");
    const auto scene = files.Write("fight.json", R"({ "scene": "Fight", "objects": [
        { "id": "top", "name": "Top", "position": [30, 8] }, { "id": "bottom", "name": "Bottom", "position": [30, -1] },
        { "id": "boss", "name": "Boss", "components": [ { "type": "Health" } ] },
        { "id": "waves", "name": "Waves", "components": [ { "type": "SupplementalEnemySpawner", "fields": {
            "topSpawn": { "ref": "top" }, "topSpawnPrefabs": [ { "asset": "flyer.json" } ],
            "bottomSpawn": { "ref": "bottom" }, "bottomSpawnPrefabs": [ { "asset": "runner.json" } ],
            "leftUpperSpawn": { "ref": "top" }, "rightUpperSpawn": { "ref": "bottom" }, "enemyPrefabs": [ { "asset": "flyer.json" } ],
            "timeBetweenSpawnsMin": 0.5, "timeBetweenSpawnsMax": 1, "numberOfLargeWavesMin": 2, "numberOfLargeWavesMax": 6,
            "timeBetweenLargeWaves": 0.5 } } ] },
        { "name": "Launcher", "components": [
            { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "fireball.json" }, "PoolSize": 20 } },
            { "type": "PterodactylBossFightObjectSpawner", "fields": { "topSpawner": { "ref": "top" }, "bottomSpawner": { "ref": "bottom" },
              "timeBetweenFireballsMin": 0.3, "timeBetweenFireballsMax": 0.6, "speed": 8,
              "groupOfEnemies": { "asset": "group.json" }, "pterodactylBoss": { "ref": "boss" } } } ] } ] })");

    std::size_t alive = 0;
    double lateFrame = 0;
    for (auto _ : state) {
        engine::Engine engine;
        brontovex::RegisterAllTypes(engine.registry());
        engine.scenes().LoadSceneFile(scene);
        // The boss's roar owns the large waves it starts.
        engine::Behaviour& roar = engine.CreateObject("Roar").AddComponent<engine::Behaviour>();
        brontovex::SupplementalEnemySpawner& waves =
            *engine.scenes().activeScene().FindById("waves")->GetComponent<brontovex::SupplementalEnemySpawner>();
        constexpr int kFrames = 36000;
        constexpr int kLateFrames = 600;
        auto lateStart = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame == kFrames - kLateFrames) lateStart = std::chrono::steady_clock::now();
            if (frame % 1200 == 0) roar.StartCoroutine(waves.InstantiateLargeWaveOfEnemies());
            engine.Tick(kFrame);
        }
        lateFrame = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - lateStart).count() / kLateFrames;
        alive = engine.scenes().activeScene().roots().size();
    }
    state.counters["objects_alive"] = static_cast<double>(alive);
    state.counters["late_frame_us"] = lateFrame;
}
BENCHMARK(BM_BossFightTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
