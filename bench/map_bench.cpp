// The map importer on a long level: a 1,200 x 40 tile map (ground with pits and stairs, one-way
// ledges, spikes, a scenery layer) with 200 objects from a prefab, each with two field overrides
// and a reference, in a fresh assets folder.
//
// BM_LoadLongMap reads, checks and builds the whole map (tilesets, pictures, merged colliders,
// prefab copies) as a scene load does, without joining a scene. BM_CoverLongGround covers the
// map's solid cells with rectangles alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/TemporaryFolder.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/scene/GridRectangles.h"
#include "platform/engine/scene/SceneLoader.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 40;
constexpr int kObjects = 200;

using engine::Json;

Json Property(const std::string& name, const std::string& type, Json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

// 1 solid, 2 one-way, 3 spikes, 4 scenery; rows from the top.
std::vector<int> Ground() {
    std::vector<int> cells(static_cast<std::size_t>(kWidth) * kHeight, 0);
    const auto put = [&](int x, int y, int tile) { cells[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = tile; };
    for (int x = 0; x < kWidth; ++x) {
        const bool pit = x % 60 >= 50 && x % 60 < 54;
        const int top = kHeight - 4 - (x % 120 < 40 ? (x % 40) / 8 : 0);  // stairs up every 120 tiles
        for (int y = top; y < kHeight; ++y) put(x, y, pit ? (y == kHeight - 1 ? 3 : 0) : 1);
        if (x % 30 < 6) put(x, kHeight - 12, 2);
    }
    return cells;
}

struct LongMap {
    LongMap() {
        const std::filesystem::path root = folder.path();
        std::filesystem::create_directories(root / "maps");
        std::ofstream(root / "layers.json") << R"({ "layers": { "0": "Default", "8": "Platforms", "11": "OneWayPlatforms" } })";
        engine::Image(64, 16, engine::PackRgba(90, 60, 30)).SavePng(root / "maps/tiles.png");
        const Json tiles = Json::array({{{"id", 0}, {"properties", {Property("solid", "bool", true)}}},
                                        {{"id", 1}, {"properties", {Property("oneWay", "bool", true)}}},
                                        {{"id", 2}, {"properties", {Property("hazard", "bool", true)}}}});
        std::ofstream(root / "maps/tiles.tsj") << Json{{"name", "tiles"}, {"image", "tiles.png"}, {"tilewidth", 16}, {"tileheight", 16},
                                                       {"columns", 4},    {"tilecount", 4},       {"tiles", tiles}}
                                                      .dump();
        std::ofstream(root / "crate.json")
            << R"({ "name": "Crate", "components": [ { "type": "BoxCollider2D" }, { "type": "DamageOnTouch" } ] })";
        Json objects = Json::array();
        for (int i = 1; i <= kObjects; ++i)
            objects.push_back({{"id", i},
                               {"name", "Crate " + std::to_string(i)},
                               {"type", "crate.json"},
                               {"x", i * 90},
                               {"y", (kHeight - 5) * 16},
                               {"properties",
                                {Property("DamageOnTouch.DamageCaused", "int", i), Property("BoxCollider2D.isTrigger", "bool", true),
                                 Property("DamageOnTouch.Owner", "object", i % kObjects + 1)}}});
        std::vector<int> scenery(static_cast<std::size_t>(kWidth * kHeight), 0);
        for (std::size_t i = 0; i < scenery.size(); i += 7) scenery[i] = 4;
        const Json layer = {{"type", "tilelayer"}, {"name", "Ground"}, {"width", kWidth}, {"height", kHeight}, {"data", ground}};
        const Json decor = {{"type", "tilelayer"}, {"name", "Scenery"}, {"width", kWidth}, {"height", kHeight}, {"data", scenery}};
        const Json map = {{"orientation", "orthogonal"},
                          {"tilewidth", 16},
                          {"tileheight", 16},
                          {"width", kWidth},
                          {"height", kHeight},
                          {"tilesets", Json::array({{{"firstgid", 1}, {"source", "tiles.tsj"}}})},
                          {"layers", Json::array({layer, decor, {{"type", "objectgroup"}, {"name", "Crates"}, {"objects", objects}}})}};
        std::ofstream(root / "maps/long.tmj") << map.dump();
        std::ofstream(scene)
            << R"({ "scene": "Long", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/long.tmj" } } ] } ] })";
        // After the layer table, which the engine reads when it starts.
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.assetsRoot = root});
        brontovex::RegisterAllTypes(engine->registry());
    }

    engine::TemporaryFolder folder{"brontovex-map-bench"};
    std::vector<int> ground = Ground();
    std::filesystem::path scene = folder.path() / "scene.json";
    std::unique_ptr<engine::Engine> engine;
};

void BM_LoadLongMap(benchmark::State& state) {
    LongMap map;
    for (auto _ : state) {
        engine::LoadedSceneData loaded = engine::SceneLoader::LoadSceneFile(map.scene, *map.engine);
        benchmark::DoNotOptimize(loaded.roots.data());
        // The prefab stays loaded, as it does between the scenes of a game.
    }
}
BENCHMARK(BM_LoadLongMap)->Unit(benchmark::kMillisecond);

void BM_CoverLongGround(benchmark::State& state) {
    const std::vector<int> ground = Ground();
    std::vector<bool> solid(ground.size());
    for (std::size_t i = 0; i < ground.size(); ++i) solid[i] = ground[i] == 1;
    for (auto _ : state) {
        auto rectangles = engine::GridRectangles::Cover(solid, kWidth);
        benchmark::DoNotOptimize(rectangles.data());
    }
    state.counters["rectangles"] = static_cast<double>(engine::GridRectangles::Cover(solid, kWidth).size());
}
BENCHMARK(BM_CoverLongGround)->Unit(benchmark::kMicrosecond);

}  // namespace
