/*
 * Holds the built sprite atlases to the tables in ShippedAtlases.h, in both directions. One test
 * goes from the table to the art, loading the listed atlases by path and looking up their sprites
 * by name. Another goes from the sheet sources on disk back to the table, so a new sheet cannot be
 * left out of it. Between them, the tile test ties a tile's number to its name, since maps refer
 * to tiles by number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apps/brontovex-assets/ShippedAtlases.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "platform/engine/rendering/SpriteLibrary.h"

namespace {

using engine::Application;
using testing_support::kShippedAtlases;

// Takes a row without runs as a row with nothing drawn and stops at the first row that has one. A
// frame of height 0 counts as blank.
bool HasOpaquePixel(const engine::SpriteFrame& frame) {
    for (int y = 0; y < frame.height(); ++y)
        if (!frame.runs(y).empty()) return true;
    return false;
}

TEST(ShippedArtTest, EveryAtlasTheBuildMadeLoadsWithEveryNamedSpriteDrawn) {
    engine::SpriteLibrary library(Application::assetsRoot());
    for (const auto& shipped : kShippedAtlases) {
        SCOPED_TRACE(shipped.atlas);
        std::string error;
        const engine::SpriteAtlas* atlas = library.FindAtlas(shipped.atlas, error);
        ASSERT_NE(atlas, nullptr) << error;
        for (const std::string& name : shipped.sprites) {
            const engine::SpriteFrame* frame = atlas->Find(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_TRUE(HasOpaquePixel(*frame)) << name << " is blank";
        }
    }
}

TEST(ShippedArtTest, EveryWorldsTilesetNumbersItsTilesInTheDocumentedOrder) {
    engine::SpriteLibrary library(Application::assetsRoot());
    for (const char* atlasName : testing_support::kWorldTileAtlases) {
        SCOPED_TRACE(atlasName);
        std::string error;
        const engine::SpriteAtlas* tiles = library.FindAtlas(atlasName, error);
        ASSERT_NE(tiles, nullptr) << error;
        const auto& names = testing_support::kTileNames;
        // The index doubles as the cell number: names[8] is "oneway", so cell 8 must show that
        // sprite.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const engine::SpriteFrame* cell = tiles->Cell(static_cast<int>(i));
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->width(), 16);
            EXPECT_EQ(cell->height(), 16);
            EXPECT_EQ(cell->row(0), tiles->Find(names[i])->row(0)) << "tile " << i << " is not " << names[i];
        }
    }
}

TEST(ShippedArtTest, EverySpriteSheetSourceHasItsAtlasInTheBuild) {
    std::set<std::string> listed;
    // The table holds paths such as "sprites/hero.atlas.json", while the folder scan below yields
    // bare names, so only "hero.atlas.json" is kept for the lookup.
    for (const auto& shipped : kShippedAtlases) listed.insert(std::filesystem::path(shipped.atlas).filename().string());
    for (const auto& entry : std::filesystem::directory_iterator(Application::assetsRoot() / "sprites")) {
        if (entry.path().extension() != ".sheet") continue;
        // The stem drops ".sheet": hero.sheet gives hero, hence hero.atlas.json.
        const std::string atlas = entry.path().stem().string() + ".atlas.json";
        SCOPED_TRACE(atlas);
        EXPECT_TRUE(std::filesystem::exists(Application::LocateAsset(Application::assetsRoot() / "sprites" / atlas)));
        EXPECT_TRUE(listed.contains(atlas)) << "add its names to the table above and to the README";
    }
}

}  // namespace
