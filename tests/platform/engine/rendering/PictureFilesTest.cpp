/*
 * Checks the picture sources that sprites come from: pixel art written as text, PNG files, and
 * atlases that cut a picture into named sprites and grid cells. Each format is tested once for
 * what it reads and once for its errors, whose messages must name the file and the place of the
 * fault. Tests that touch the disk write into a temporary folder of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/PixelArt.h"
#include "platform/engine/rendering/RenderingError.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The final 80 is hexadecimal alpha, 128; a colour with six digits is opaque, and '.' gives a
// pixel of all zero bits.
TEST(PixelArtTest, ReadsColoursAndRowsWithDotTransparent) {
    const Image image = PixelArt::Parse("; two by two\ncolour r ff0000\ncolour b 0000ff80\npixels\nr.\nbr\n", "art.pix");
    ASSERT_EQ(image.width(), 2);
    ASSERT_EQ(image.height(), 2);
    EXPECT_EQ(image.at(0, 0), PackRgba(255, 0, 0));
    EXPECT_EQ(image.at(1, 0), Rgba{0});
    EXPECT_EQ(image.at(0, 1), PackRgba(0, 0, 255, 128));
}

TEST(PixelArtTest, AFaultNamesTheFileLineAndWhatIsWrong) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"colour r ff00\npixels\nr\n", "art.pix:1: 'ff00' is not RRGGBB or RRGGBBAA"},
        {"colour r ff000g\npixels\nr\n", "art.pix:1: 'ff000g' is not"},
        {"paint r ff0000\n", "art.pix:1: expected 'colour C RRGGBB[AA]' or 'pixels'"},
        {"colour r ff0000\npixels\nrr\nr\n", "art.pix:4: row of 1 pixels, the first row has 2"},
        {"pixels\n.x\n", "art.pix:2: no colour for 'x'"},
        {"colour r ff0000\n", "no pixel rows"},
    };
    // A text that parses is recorded as a failure without ending the loop, so the remaining cases
    // still run.
    for (const auto& c : cases) {
        try {
            (void)PixelArt::Parse(c.text, "art.pix");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RenderingError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

TEST(ImageTest, APngWrittenReadsBackPixelForPixel) {
    const testing_support::TempFolder folder;
    Image image(3, 2);
    // With alpha 4, multiplying the colour by alpha on the way would lose 1, 2 and 3, so this
    // pixel shows that colours are stored as they are. The pixels left unset are compared too.
    image.set(0, 0, PackRgba(1, 2, 3, 4));
    image.set(2, 1, PackRgba(250, 128, 0, 255));
    image.SavePng(folder.path() / "small.png");
    EXPECT_EQ(Image::LoadPng(folder.path() / "small.png"), image);
}

TEST(ImageTest, ABrokenOrMissingPngIsAnErrorNamingTheFile) {
    const testing_support::TempFolder folder;
    Image(4, 4, PackRgba(9, 9, 9)).SavePng(folder.path() / "good.png");
    std::string bytes;
    {
        // Binary mode keeps the bytes untranslated, so the half written below is a true prefix of
        // the good file.
        std::ifstream in(folder.path() / "good.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half the file still begins like a PNG, so this fault shows up later in decoding than the one
    // in the plain text file.
    const std::string truncated = folder.Write("truncated.png", bytes.substr(0, bytes.size() / 2)).string();
    const std::string text = folder.Write("text.png", "not a picture").string();
    for (const std::string& file : {truncated, text, (folder.path() / "missing.png").string()}) {
        try {
            (void)Image::LoadPng(file);
            ADD_FAILURE() << "loaded " << file;
        } catch (const RenderingError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file + ": "));
        }
    }
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    // The picture is 4 pixels wide and 2 high; the rectangles and grid sizes in the tests are
    // chosen against that size.
    SpriteAtlasTest() { folder.Write("art.pix", "colour r ff0000\npixels\nrrrr\nrrrr\n"); }

    // Writes the JSON beside art.pix, so that the image name in it resolves, and returns the error
    // text. A successful load returns "loaded", which contains none of the expected messages and
    // so fails the case. Each call replaces the previous atlas file.
    std::string LoadError(const std::string& json) const {
        try {
            (void)SpriteAtlas::Load(folder.Write("a.atlas.json", json));
        } catch (const RenderingError& e) {
            return e.what();
        }
        return "loaded";
    }

    testing_support::TempFolder folder;
};

TEST_F(SpriteAtlasTest, LoadsNamedSpritesAndGridCellsFromAPngOrATextSource) {
    // The PNG has the same size as art.pix, so one set of expectations serves both sources.
    Image png(4, 2, PackRgba(0, 200, 0));
    png.SavePng(folder.path() / "art.png");
    for (const char* image : {"art.png", "art.pix"}) {
        const auto atlas = SpriteAtlas::Load(folder.Write(
            "a.atlas.json",
            std::string(R"({ "image": ")") + image +
                R"(", "pixelsPerUnit": 8, "sprites": { "left": { "rect": [0, 0, 2, 2], "pivot": [0.5, 0] } }, "grid": { "size": [1, 2] } })"));
        const SpriteFrame* left = atlas->Find("left");
        ASSERT_NE(left, nullptr) << image;
        EXPECT_EQ(left->width(), 2);
        EXPECT_EQ(left->pivotY(), 0.f);
        EXPECT_EQ(left->pixelsPerUnit(), 8.f);
        // Cells of 1x2 cut the 4x2 picture into four columns and one row, numbered 0 to 3, so cell
        // 4 is the first one past the end.
        EXPECT_EQ(atlas->cellCount(), 4);
        EXPECT_EQ(atlas->Cell(4), nullptr);
        EXPECT_EQ(atlas->Find("right"), nullptr);
    }
}

TEST_F(SpriteAtlasTest, AFaultNamesTheFileAndTheEntry) {
    // The numbers sit just outside the rules: a rectangle starting at 2 with width 3 ends at 5 in
    // a picture 4 wide, and 4 is not a multiple of a cell width of 3. A misspelt key is an error,
    // not ignored.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({ "image": "art.pix", "sprites": { "s": { "rect": [2, 0, 3, 2] } } })",
         "sprites.s.rect: [2, 0, 3, 2] is not inside the 4x2 picture"},
        {R"({ "image": "art.pix", "sprites": { "s": { "rect": [0, 0, 0, 2] } } })", "sprites.s.rect: [0, 0, 0, 2] is not inside"},
        {R"({ "image": "art.pix", "sprites": { "s": { "rect": [0, 0, 1.5, 2] } } })", "sprites.s.rect: expected a whole number"},
        {R"({ "image": "art.pix", "sprites": { "s": { "rect": [0, 0, 1, 1], "pivot": [2, 0] } } })",
         "sprites.s.pivot: a pivot lies in 0..1"},
        {R"({ "image": "art.pix", "sprites": { "s": { "rect": [0, 0, 1, 1], "pivt": [0, 0] } } })", "sprites.s: unknown key 'pivt'"},
        {R"({ "image": "art.pix", "grid": { "size": [3, 2] } })", "grid.size: cells of 3x2 do not divide the 4x2 picture"},
        {R"({ "image": "art.pix", "pixelsPerUnit": 0 })", "pixelsPerUnit: expected a number in 1..1024"},
        {R"({ "sprites": {} })", "image: expected the picture's file name"},
        {R"({ "image": "missing.png" })", "missing.png: cannot open the file"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const auto& c : cases) EXPECT_THAT(LoadError(c.json), HasSubstr(c.message)) << c.json;
    // The table checks only the entry part of each message; this checks that the full path of the
    // atlas file is in it as well.
    EXPECT_THAT(LoadError(R"({ "image": "art.pix", "grid": { "size": [3, 2] } })"), HasSubstr((folder.path() / "a.atlas.json").string()));
}

}  // namespace
}  // namespace engine
