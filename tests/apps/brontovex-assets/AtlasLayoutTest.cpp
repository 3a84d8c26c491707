/*
 * Turns small sprite sheets written as text into packed atlases and checks where the sprites land.
 * Each test parses its text into a SpriteSheet, hands that to AtlasLayout, and reads back the
 * placements or the picture's size. Two tests go further: they save the picture and its JSON in a
 * temporary folder and load both through the engine, so the writer and the reader are held to the
 * same format.
 */
#include <gtest/gtest.h>

#include <string>

#include "AtlasLayout.h"
#include "SpriteSheet.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "support/TempFolder.h"

namespace {

// Writes a sprite of one solid colour in sheet syntax: a "sprite NAME" line, then height rows of
// width fill characters. The caller's text must define the fill as a colour above it, since a
// colour defined later is not found.
std::string Sprite(const std::string& name, int width, int height, char fill) {
    std::string text = "sprite " + name + "\n";
    for (int y = 0; y < height; ++y) text += std::string(static_cast<std::size_t>(width), fill) + "\n";
    return text;
}

// Loads the layout's atlas through the engine's reader, as the game does.
std::unique_ptr<engine::SpriteAtlas> LoadThroughEngine(const AtlasLayout& layout, const testing_support::TempFolder& folder) {
    // The picture has to be on disk before Load runs, under the same name that the JSON is given.
    layout.picture().SavePng(folder.path() / "sheet.png");
    return engine::SpriteAtlas::Load(folder.Write("sheet.atlas.json", layout.AtlasJson("sheet.png")));
}

TEST(AtlasLayoutTest, SpritesGoInRowsThatWrapAtTheRowWidthAndKeepTheirPixels) {
    // 200 + 50 = 250 fits in a row, but another 60 would make 310, so "next" starts a second row.
    const std::string text = "colour a ff0000\ncolour b 00ff00\ncolour c 0000ff\n" + Sprite("wide", 200, 4, 'a') +
                             Sprite("tall", 50, 10, 'b') + Sprite("next", 60, 3, 'c');
    const SpriteSheet sheet = SpriteSheet::Parse(text, "rows.sheet");
    const AtlasLayout layout(sheet);
    ASSERT_EQ(layout.placements().size(), 3u);
    EXPECT_EQ(layout.placements()[0].x, 0);
    EXPECT_EQ(layout.placements()[1].x, 200);
    EXPECT_EQ(layout.placements()[2].x, 0);
    EXPECT_EQ(layout.placements()[2].y, 10);  // below the taller of the first row
    EXPECT_EQ(layout.picture().width(), 250);
    // The first row is as tall as its tallest sprite, 10, and the second adds 3.
    EXPECT_EQ(layout.picture().height(), 13);

    testing_support::TempFolder folder;
    const auto atlas = LoadThroughEngine(layout, folder);
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const SpriteSheet::Sprite& sprite = sheet.sprites[i];
        SCOPED_TRACE(sprite.name);
        const engine::SpriteFrame* frame = atlas->Find(sprite.name);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->width(), sprite.pixels.width());
        ASSERT_EQ(frame->height(), sprite.pixels.height());
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x) ASSERT_EQ(frame->row(y)[x], sprite.pixels.at(x, y)) << x << "," << y;
    }
}

// The 300-wide sprite fits in no row, yet it is neither refused nor cut. It starts a fresh row at
// y 8, below the 8-high sprite, and the picture widens to 300 to hold it.
TEST(AtlasLayoutTest, ASpriteWiderThanTheRowWidthGetsARowOfItsOwn) {
    const SpriteSheet sheet =
        SpriteSheet::Parse("colour a ff0000\n" + Sprite("small", 8, 8, 'a') + Sprite("backdrop", 300, 2, 'a'), "w.sheet");
    const AtlasLayout layout(sheet);
    EXPECT_EQ(layout.placements()[1].x, 0);
    EXPECT_EQ(layout.placements()[1].y, 8);
    EXPECT_EQ(layout.picture().width(), 300);
}

// In "tiles 4 4 2" the last number is the column count. Three 4x4 tiles in two columns take two
// rows, so the picture is 8x8, and tile 2 is the first cell of the second row.
TEST(AtlasLayoutTest, TilesAreGridCellsNumberedInFileOrderAndNamedToo) {
    std::string text = "pixelsPerUnit 4\ntiles 4 4 2\ncolour a ff0000\ncolour b 00ff00\n";
    // Tile 2 alone is green, so a mistake in the numbering shows up as a wrong colour.
    for (int i = 0; i < 3; ++i) text += Sprite("tile" + std::to_string(i), 4, 4, i == 2 ? 'b' : 'a');
    const SpriteSheet sheet = SpriteSheet::Parse(text, "tiles.sheet");
    const AtlasLayout layout(sheet);
    EXPECT_EQ(layout.picture().width(), 8);
    EXPECT_EQ(layout.picture().height(), 8);

    testing_support::TempFolder folder;
    const auto atlas = LoadThroughEngine(layout, folder);
    EXPECT_EQ(atlas->pixelsPerUnit(), 4.f);
    EXPECT_EQ(atlas->cellCount(), 4);  // the last row is filled out with an empty cell
    ASSERT_NE(atlas->Cell(2), nullptr);
    EXPECT_EQ(atlas->Cell(2)->row(0)[0], engine::PackRgba(0, 255, 0));
    EXPECT_EQ(atlas->Cell(3)->row(0)[0], engine::Rgba{0});
    ASSERT_NE(atlas->Find("tile2"), nullptr);
    EXPECT_EQ(atlas->Find("tile2")->row(0), atlas->Cell(2)->row(0));
}

}  // namespace
