#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/rendering/SpriteLibrary.h"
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
    std::string name, tileset;
};

// The valley's tileset keeps the name the maps had before there were worlds (scripts/make-level-maps).
const std::vector<World> kWorlds = {{"valley", "terrain.tsj"}, {"volcano", "volcano.tsj"}, {"night", "night.tsj"}, {"cave", "cave.tsj"}};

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

}  // namespace
}  // namespace brontovex
