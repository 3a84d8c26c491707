// An arena fight at scale: ten spawners producing 1,000 pooled enemies, the per-frame cost of the
// controller, the spawners and the enemies while they all live, and a whole fight of spawning and
// killing them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engagement/EnemyEngagement.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/health/Health.h"

namespace {

constexpr int kSpawners = 10;
constexpr int kEnemiesPerSpawner = 100;
constexpr int kEnemies = kSpawners * kEnemiesPerSpawner;
constexpr float kFrame = 1.f / 60.f;

// A folder with the arena scene and its enemy template, removed at the end.
class ArenaFiles {
public:
    ArenaFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brontovex-arena-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        Write("raptor.json", R"({ "name": "Raptor", "components": [
            { "type": "Character", "fields": { "CharacterType": "AI" } }, { "type": "PoolableObject" },
            { "type": "Health", "fields": { "InitialHealth": 1, "MaximumHealth": 1 } } ] })");
        std::string spawners;
        for (int i = 0; i < kSpawners; ++i)
            spawners += R"(, { "name": "Spawner", "position": [)" + std::to_string(i - kSpawners / 2) + R"(, 0], "components": [
                { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "raptor.json" }, "PoolSize": )" +
                        std::to_string(kEnemiesPerSpawner) + R"(, "PoolCanExpand": false } },
                { "type": "EnemyEngagementSpawner", "fields": { "enemiesCount": )" +
                        std::to_string(kEnemiesPerSpawner) + R"(, "MinFrequency": 0, "MaxFrequency": 0 } } ] })";
        Write("arena.json", R"({ "scene": "BenchArena", "objects": [
            { "name": "Level", "components": [
                { "type": "LevelManager", "fields": { "LevelBounds": { "min": [-100, -10, -1], "max": [200, 10, 1] } } },
                { "type": "OneWayLevelManager" } ] },
            { "id": "arena", "name": "Arena", "position": [40, 0], "components": [
                { "type": "EnemyEngagement" },
                { "type": "EngagementBounds", "fields": { "leftCutoff": { "ref": "left" }, "rightCutoff": { "ref": "right" } } } ],
              "children": [ { "id": "left", "name": "Left", "position": [-10, 0] }, { "id": "right", "name": "Right", "position": [10, 0] })" +
                                spawners + " ] } ] }");
    }
    ~ArenaFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path Scene() const { return folder_ / "arena.json"; }

private:
    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / name) << text; }
    std::filesystem::path folder_;
};

struct Arena {
    engine::Engine engine;
    brontovex::EnemyEngagement* fight = nullptr;
    std::vector<framework::Health*> enemies;

    explicit Arena(const ArenaFiles& files) {
        brontovex::RegisterAllTypes(engine.registry());
        engine.scenes().LoadSceneFile(files.Scene());
        engine.Tick(kFrame);
        fight = engine.scenes().activeScene().FindById("arena")->GetComponent<brontovex::EnemyEngagement>();
    }

    // Starts the fight and runs frames until every spawner has produced its enemies.
    void SpawnAll() {
        fight->StartEnemyEngagement();
        for (int frame = 0; frame < kEnemiesPerSpawner + 1; ++frame) engine.Tick(kFrame);
        enemies = engine.FindObjectsOfType<framework::Health>();
        if (enemies.size() != static_cast<std::size_t>(kEnemies)) std::abort();
    }

    void KillAll() {
        for (framework::Health* enemy : enemies) enemy->Kill();
    }
};

void PerEnemy(benchmark::State& state) {
    state.counters["per_live_enemy"] =
        benchmark::Counter(kEnemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of a running fight with 1,000 live pooled enemies: the controller asking its
// spawners, the exhausted spawners checking their allowance, and each enemy's own components.
void BM_ArenaFrameWithLiveEnemies(benchmark::State& state) {
    engine::LogCapture quiet;
    ArenaFiles files;
    Arena arena(files);
    arena.SpawnAll();
    for (auto _ : state) arena.engine.Tick(kFrame);
    if (arena.fight->currentStatus != brontovex::EnemyEngagement::EngagementStatus::Running) std::abort();
    PerEnemy(state);
}
BENCHMARK(BM_ArenaFrameWithLiveEnemies)->Unit(benchmark::kMicrosecond);

// A whole fight: starting it, the 101 frames in which 1,000 enemies are spawned, killing them
// all, and the frame in which the fight ends. Loading the scene is not counted.
void BM_ArenaFightSpawnAndKill(benchmark::State& state) {
    engine::LogCapture quiet;
    ArenaFiles files;
    for (auto _ : state) {
        state.PauseTiming();
        auto arena = std::make_unique<Arena>(files);
        state.ResumeTiming();
        arena->SpawnAll();
        arena->KillAll();
        arena->engine.Tick(kFrame);
        if (arena->fight->currentStatus != brontovex::EnemyEngagement::EngagementStatus::Stopped) std::abort();
        state.PauseTiming();
        arena.reset();
        state.ResumeTiming();
    }
    state.counters["per_enemy"] = benchmark::Counter(kEnemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArenaFightSpawnAndKill)->Unit(benchmark::kMillisecond);

}  // namespace
