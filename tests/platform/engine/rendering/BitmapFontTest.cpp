/*
 * Checks that the text form of a bitmap font parses into glyphs with the right widths and pixels,
 * and that malformed text is refused with a message that places the fault. The good cases share
 * one small font; the bad ones are a table of texts run through the same parser.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/RenderingError.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Two rows a glyph: A is 3 pixels wide with a hole in the middle of its top row, space and '!' are
// 1 wide. Changing a shape changes the measured width and the pixels checked below.
constexpr const char* kFont = "height 2\nglyph A\n#.#\n###\nglyph space\n.\n.\nglyph !\n#\n.\n";

TEST(BitmapFontTest, GlyphsKeepTheirWidthAndLowerCaseFallsBackToCapitals) {
    const auto font = BitmapFont::Parse(kFont, "f.font");
    ASSERT_NE(font->Glyph('A'), nullptr);
    EXPECT_EQ(font->Glyph('a'), font->Glyph('A'));
    EXPECT_EQ(font->Glyph('!')->width(), 1);
    EXPECT_EQ(font->Glyph('B'), nullptr);
    // Where char is signed this value is negative, so a lookup must not use it directly as an
    // index.
    EXPECT_EQ(font->Glyph('\x90'), nullptr);
    // 3 + 1 + 1 + 1 + 1 pixels: A, gap, space, gap, '!'; the unknown B counts as nothing.
    EXPECT_EQ(font->MeasureWidth("A !B"), 7);
    EXPECT_EQ(AlphaOf(font->Glyph('A')->row(0)[1]), 0);
    EXPECT_EQ(font->Glyph('A')->row(1)[1], PackRgba(255, 255, 255));
}

TEST(BitmapFontTest, AFaultNamesTheFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"glyph A\n#\n", "f.font:1: height comes before the first glyph"},
        {"height 0\n", "f.font:1: height is a whole number in 1..64"},
        {"height 2x\n", "f.font:1: height is a whole number"},
        {"height 1\nglyph AB\n#\n", "f.font:2: 'AB' is not one printable character"},
        {"height 1\nglyph A\n#\nglyph A\n#\n", "f.font:4: a second glyph for 'A'"},
        {"height 1\nglyph A\n#x\n", "f.font:3: a glyph row holds only '.' and '#'"},
        {"height 2\nglyph A\n#.\n#\n", "f.font:4: rows of one glyph have one width"},
        {"height 2\nglyph A\n#\nglyph B\n#\n#\n", "f.font:4: the glyph before has fewer rows than the height"},
        {"height 1\nglyph A\n#\n#\n", "f.font:4: more rows than the height"},
        {"height 2\nglyph A\n#\n", "the last glyph has fewer rows than the height"},
    };
    for (const auto& c : cases) {
        try {
            (void)BitmapFont::Parse(c.text, "f.font");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RenderingError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
