/*
 * Parses sprite sheets from text and checks the names, pivots, pixels and tile settings that come
 * out. A plain sheet and a tileset cover the accepted syntax. A table of broken sheets then checks
 * that the error names the file and, where one line is to blame, that line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AssetSourceError.h"
#include "SpriteSheet.h"

namespace {

using ::testing::HasSubstr;

// Covers in one sheet a comment, a colour without alpha and one with it, a blank line between
// sprites, and a sprite with and without a pivot.
constexpr const char* kTwoSprites =
    "; two sprites\n"
    "pixelsPerUnit 8\n"
    "colour r ff0000\n"
    "colour b 0000ff80\n"
    "sprite dot\n"
    "r\n"
    "\n"
    "sprite bar 0 1\n"
    "rb.\n"
    "bbr\n";

TEST(SpriteSheetTest, ReadsNamedSpritesWithTheirPivotsAndPixels) {
    const SpriteSheet sheet = SpriteSheet::Parse(kTwoSprites, "two.sheet");
    EXPECT_EQ(sheet.pixelsPerUnit, 8.f);
    // Empty because the text has no "tiles" line; a tileset fills it in.
    EXPECT_FALSE(sheet.tiles);
    ASSERT_EQ(sheet.sprites.size(), 2u);
    EXPECT_EQ(sheet.sprites[0].name, "dot");
    // "dot" gives no pivot, so it gets the default: the middle in x and 0 in y.
    EXPECT_EQ(sheet.sprites[0].pivotX, 0.5f);
    EXPECT_EQ(sheet.sprites[0].pivotY, 0.f);
    const SpriteSheet::Sprite& bar = sheet.sprites[1];
    EXPECT_EQ(bar.name, "bar");
    // Comments and blank lines count too, so this is the line an editor shows for "sprite bar".
    EXPECT_EQ(bar.line, 8);
    EXPECT_EQ(bar.pivotX, 0.f);
    EXPECT_EQ(bar.pivotY, 1.f);
    ASSERT_EQ(bar.pixels.width(), 3);
    ASSERT_EQ(bar.pixels.height(), 2);
    EXPECT_EQ(bar.pixels.at(0, 0), engine::PackRgba(255, 0, 0));
    // The hex alpha 80 is 128. A colour given in six digits, like 'r', comes out the same as
    // PackRgba with its alpha left out.
    EXPECT_EQ(bar.pixels.at(1, 0), engine::PackRgba(0, 0, 255, 128));
    // '.' needs no colour line and stands for an all-zero pixel.
    EXPECT_EQ(bar.pixels.at(2, 0), engine::Rgba{0});
}

// The three numbers are width, height and columns. Two sprites are fewer than the four columns,
// and that is accepted: the sheet need not fill a row.
TEST(SpriteSheetTest, ATilesetTakesCellsOfItsSize) {
    const SpriteSheet sheet = SpriteSheet::Parse("tiles 2 1 4\ncolour r ff0000\nsprite a\nr.\nsprite b\n.r\n", "t.sheet");
    ASSERT_TRUE(sheet.tiles);
    EXPECT_EQ(sheet.tiles->width, 2);
    EXPECT_EQ(sheet.tiles->height, 1);
    EXPECT_EQ(sheet.tiles->columns, 4);
    EXPECT_EQ(sheet.sprites.size(), 2u);
}

// Colours must stand above the rows that use them, so a definition further down doesn't help. A
// blank line closes a sprite, which is why "sprite a" followed by one has no rows, even with a '.'
// below. Faults of a whole sprite, such as a tile of the wrong size, are reported at its "sprite"
// line. A sheet without sprites has no line to blame, so its message has none.
TEST(SpriteSheetTest, AFaultNamesTheFileLineAndWhatIsWrong) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"colour r ff0000\nrr\n", "s.sheet:2: a row of pixels outside a sprite"},
        {"colour r ff0000\nsprite a\nrr\nr\n", "s.sheet:4: row of 1 pixels, the first row has 2"},
        {"sprite a\nrx\n", "s.sheet:2: no colour for 'r'"},
        {"sprite a\nr\ncolour r ff0000\n", "s.sheet:2: no colour for 'r'"},
        {"colour r ff00\nsprite a\nr\n", "s.sheet:1: 'ff00' is not RRGGBB"},
        {"sprite a\n\n.\n", "s.sheet:1: sprite 'a' has no rows of pixels"},
        {"sprite a\n.\nsprite a\n.\n", "s.sheet:3: a second sprite named 'a'"},
        {"sprite Idle\n.\n", "s.sheet:1: a sprite name is made of a-z, 0-9 and '_', not 'Idle'"},
        {"sprite a 0.5\n.\n", "s.sheet:1: expected 'sprite NAME [PIVOT_X PIVOT_Y]'"},
        {"sprite a 0.5 1.5\n.\n", "s.sheet:1: a pivot is two numbers in 0..1"},
        {"sprite a x 0\n.\n", "s.sheet:1: a pivot is two numbers in 0..1"},
        {"pixelsPerUnit 0\n", "s.sheet:1: pixelsPerUnit is a number in 1..1024, not '0'"},
        {"tiles 16 16\n", "s.sheet:1: expected 'pixelsPerUnit N'"},
        {"tiles 16 0 8\n", "s.sheet:1: expected 'tiles WIDTH HEIGHT COLUMNS'"},
        {"sprite a\n.\ntiles 1 1 1\n", "s.sheet:3: 'tiles' comes before the first sprite"},
        {"tiles 2 2 4\nsprite a\n..\n", "s.sheet:2: tile 'a' is 2x1, the tiles are 2x2"},
        {"paint it red\n", "s.sheet:1: expected 'pixelsPerUnit N', 'tiles W H COLUMNS', 'colour C RRGGBB[AA]' or 'sprite NAME"},
        {"; nothing but a comment\n", "s.sheet: no sprites"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)SpriteSheet::Parse(c.text, "s.sheet");
            // Recorded without leaving the loop, so one sheet wrongly accepted doesn't hide the
            // other cases.
            ADD_FAILURE() << "no error";
        } catch (const AssetSourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
