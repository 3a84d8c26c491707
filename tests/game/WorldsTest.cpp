#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../platform/engine/rendering/GoldenImage.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/SpriteLibrary.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/scene/LoadContext.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/TiledTileset.h"

// A world is a tileset under assets/maps/ and a backdrop prefab under assets/prefabs/worlds/.
// Every world's tileset must give each tile what the valley's gives it, so that a level's layout
// plays the same whichever world it is drawn in; only the pictures differ.
namespace brontovex {
namespace {

std::filesystem::path Assets() { return std::filesystem::weakly_canonical(engine::Application::assetsRoot()); }

struct World {
    std::string name, tileset, tileAtlas;
    // What its scenes' camera clears to: the sky shown where no backdrop is, down a pit.
    engine::Color sky;
};

// The valley's tileset keeps the name the maps had before there were worlds (scripts/make-level-maps).
const std::vector<World> kWorlds = {
    {"valley", "terrain.tsj", "sprites/tiles.atlas.json", {0.373f, 0.659f, 0.827f, 1.f}},
    {"volcano", "volcano.tsj", "sprites/volcano-tiles.atlas.json", {0.42f, 0.16f, 0.13f, 1.f}},
    {"night", "night.tsj", "sprites/night-tiles.atlas.json", {0.04f, 0.05f, 0.15f, 1.f}},
    {"cave", "cave.tsj", "sprites/cave-tiles.atlas.json", {0.047f, 0.043f, 0.078f, 1.f}},
};

engine::TiledTileset ReadTileset(const std::string& file) {
    std::vector<std::filesystem::path> filesRead;
    const engine::TiledTileset::Source map{Assets() / "maps" / "map.tmj", Assets(), "maps/map.tmj"};
    return engine::TiledTileset::Read({{"firstgid", 1}, {"source", file}}, map, 16.0f, filesRead);
}

TEST(WorldsTest, EveryWorldsTilesetGivesEachTileWhatTheValleysGivesIt) {
    const engine::TiledTileset valley = ReadTileset("terrain.tsj");
    ASSERT_GT(valley.tileCount(), 0);
    for (const World& world : kWorlds) {
        SCOPED_TRACE(world.name);
        const engine::TiledTileset tileset = ReadTileset(world.tileset);
        ASSERT_EQ(tileset.tileCount(), valley.tileCount());
        ASSERT_TRUE(tileset.atlas());
        EXPECT_EQ(tileset.atlas()->cellCount(), valley.atlas()->cellCount());
        for (int id = 0; id < valley.tileCount(); ++id) {
            const engine::TiledTileKind mine = tileset.KindOf(id), valleys = valley.KindOf(id);
            EXPECT_EQ(mine.solid, valleys.solid) << "tile " << id;
            EXPECT_EQ(mine.oneWay, valleys.oneWay) << "tile " << id;
            EXPECT_EQ(mine.hazard, valleys.hazard) << "tile " << id;
            EXPECT_EQ(mine.damage, valleys.damage) << "tile " << id;
        }
    }
}

// A tileset or backdrop added without its world here would escape the check above.
TEST(WorldsTest, EveryTilesetAndBackdropBelongsToAWorld) {
    std::set<std::string> tilesets, backdrops, found;
    for (const World& world : kWorlds) {
        tilesets.insert(world.tileset);
        backdrops.insert(world.name + ".json");
    }
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "maps"))
        if (entry.path().extension() == ".tsj") found.insert(entry.path().filename().string());
    EXPECT_EQ(found, tilesets);
    found.clear();
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "prefabs" / "worlds"))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, backdrops);
}

// Each backdrop loads as a prefab, and every layer of it draws a sprite the build made.
TEST(WorldsTest, EveryWorldsBackdropLoadsWithItsLayersSpritesDrawn) {
    engine::Engine engine;
    RegisterAllTypes(engine.registry());
    engine::SpriteLibrary library(Assets());
    for (const World& world : kWorlds) {
        SCOPED_TRACE(world.name);
        engine::LoadContext context(Assets() / "levels.json", engine);
        engine::GameObject& backdrop = context.LoadPrefab("prefabs/worlds/" + world.name + ".json");
        const auto layers = backdrop.GetComponentsInChildren<engine::ParallaxLayer>(true);
        EXPECT_GE(layers.size(), 2u) << "a backdrop has a far and a near layer at least";
        for (const engine::ParallaxLayer* layer : layers) {
            std::string error;
            EXPECT_NE(library.FindSprite(layer->sprite, error), nullptr) << layer->sprite << ": " << error;
        }
    }
}

// A level's map is drawn with the tileset of the world the level table gives it: run
// scripts/make-level-maps after changing a level's world.
TEST(WorldsTest, EveryLevelsMapUsesItsWorldsTileset) {
    const engine::Json table = engine::SceneLoader::ReadJsonFile(Assets() / "levels.json");
    for (const engine::Json& level : table.at("levels")) {
        const std::string world = level.at("world"), mapFile = level.at("map");
        SCOPED_TRACE(mapFile);
        const auto known = std::ranges::find(kWorlds, world, &World::name);
        ASSERT_NE(known, kWorlds.end()) << "unknown world " << world;
        const engine::Json map = engine::SceneLoader::ReadJsonFile(Assets() / mapFile);
        for (const engine::Json& tileset : map.at("tilesets")) EXPECT_EQ(tileset.at("source"), known->tileset);
    }
}

// A stretch of ground in a world's tiles, 40 cells wide with its top at y = 5 as in the levels: a
// lava pit, a plank, a stone block, scenery.
void AddGround(engine::Engine& engine, const World& world, float left) {
    constexpr std::size_t kColumns = 40, kRows = 6;
    constexpr int kTop = 0, kEarth = 3, kStone = 6, kPlankLeft = 7, kPlank = 8, kPlankRight = 9, kLavaTop = 11, kLava = 12;
    constexpr int kTuft = 13, kBush = 14, kEmpty = -1;
    std::vector<int> cells(kColumns * kRows, kEmpty);
    auto at = [&](std::size_t column, std::size_t row) -> int& { return cells[row * kColumns + column]; };
    for (std::size_t column = 0; column < kColumns; ++column) {
        const bool pit = column >= 24 && column < 28;
        at(column, 1) = pit ? kEmpty : kTop;
        for (std::size_t row = 2; row < kRows; ++row) at(column, row) = pit ? (row == 4 ? kLavaTop : row > 4 ? kLava : kEmpty) : kEarth;
    }
    at(14, 0) = at(15, 0) = kStone;
    at(6, 0) = at(31, 0) = kTuft;
    at(19, 0) = kBush;
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.transform().set_position({left, 6.f, 0.f});
    engine::TileLayer& layer = ground.AddComponent<engine::TileLayer>();
    layer.tileset = world.tileAtlas;
    layer.columns = static_cast<int>(kColumns);
    layer.tiles = std::move(cells);
    engine::GameObject& planks = engine.CreateObject("Planks");
    planks.transform().set_position({left + 24.f, 8.f, 0.f});
    engine::TileLayer& plankLayer = planks.AddComponent<engine::TileLayer>();
    plankLayer.tileset = world.tileAtlas;
    plankLayer.columns = 4;
    plankLayer.tiles = {kPlankLeft, kPlank, kPlank, kPlankRight};
}

// Each world as a player meets it: its backdrop as the prefab places it, seen from a camera 40
// units into a level, over ground in its tiles, with the hero.
TEST(WorldsTest, EveryWorldLooksAsReviewed) {
    for (const World& world : kWorlds) {
        SCOPED_TRACE(world.name);
        engine::Engine engine;
        RegisterAllTypes(engine.registry());
        constexpr float kCameraX = 40.f, kCameraY = 8.4375f;
        engine::GameObject& cameraObject = engine.CreateObject("Camera");
        cameraObject.transform().set_position({kCameraX, kCameraY, -10.f});
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = kCameraY;
        camera.backgroundColor = world.sky;
        engine::LoadContext context(Assets() / "levels.json", engine);
        engine.Instantiate(context.LoadPrefab("prefabs/worlds/" + world.name + ".json"));
        AddGround(engine, world, kCameraX - 20.f);
        engine::GameObject& hero = engine.CreateObject("Hero");
        hero.transform().set_position({kCameraX - 6.f, 5.f, 0.f});
        hero.AddComponent<engine::SpriteRenderer>().sprite = "sprites/hero.atlas.json#idle0";
        engine::Renderer renderer(Assets());
        engine::Image frame(engine::Renderer::kWidth, engine::Renderer::kHeight);
        renderer.Render(engine, frame);
        EXPECT_TRUE(testing_support::MatchesGolden(frame, "world_" + world.name));
    }
}

}  // namespace
}  // namespace brontovex
