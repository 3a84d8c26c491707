/*
 * Builds small sheet and sound sources in a temporary folder and reads the results back with the
 * engine's own loaders. The broken sources check both the message and that the output folder stays
 * empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "AssetBuild.h"
#include "AssetSourceError.h"
#include "platform/engine/audio/WavReader.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;

// A folder that was never created counts as empty; without this check the iterator would throw.
// Subfolders count as one entry and are not searched.
std::ptrdiff_t FilesIn(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return 0;
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

TEST(AssetBuildTest, ASheetBecomesAPictureAndAnAtlasThatNamesIt) {
    testing_support::TempFolder folder;
    const auto source = folder.Write("src/gem.sheet", "colour y ffd166\nsprite gem 0.5 0.5\n.y.\nyyy\n.y.\n");
    AssetBuild::Sheet(source, folder.path() / "out");
    const auto atlas = engine::SpriteAtlas::Load(folder.path() / "out" / "gem.atlas.json");
    ASSERT_NE(atlas->Find("gem"), nullptr);
    // The first pixel of the middle row is coloured, whereas the first of the top row is a dot.
    EXPECT_EQ(atlas->Find("gem")->row(1)[0], engine::PackRgba(0xff, 0xd1, 0x66));
    EXPECT_EQ(FilesIn(folder.path() / "out"), 2);
}

TEST(AssetBuildTest, ASoundBecomesAWavFileOfItsLength) {
    testing_support::TempFolder folder;
    const auto source = folder.Write("src/beep.sound", "rate 11025\nseconds 0.2\ninstrument i\ntrack t i 0.1\nnotes t C5\n");
    AssetBuild::Sound(source, folder.path() / "out");
    const engine::ClipSamples clip = engine::WavReader::ReadFile(folder.path() / "out" / "beep.wav");
    EXPECT_EQ(clip.rate, 11025);
    EXPECT_EQ(clip.channels, 1);
    // 11025 samples a second for 0.2 s are 2205 frames; the length follows "seconds", not the
    // single note.
    EXPECT_EQ(clip.frames(), 2205u);
}

TEST(AssetBuildTest, ABrokenSourceWritesNothingAndSaysWhere) {
    testing_support::TempFolder folder;
    const auto sheet = folder.Write("src/bad.sheet", "colour y ffd166\nsprite gem\nyy\ny\n");
    const auto sound = folder.Write("src/bad.sound", "seconds 0.2\nnotes t C5\n");
    const auto badName = folder.Write("src/Bad Name.sheet", "colour y ffd166\nsprite gem\ny\n");
    // The messages give the source's line: in the bad sheet the fourth line is one pixel wide
    // where the row above has two, and in the bad sound the second line uses a track that was
    // never declared.
    const struct {
        std::function<void()> build;
        std::string message;
    } cases[] = {
        {[&] { AssetBuild::Sheet(sheet, folder.path() / "out"); }, sheet.string() + ":4: row of 1 pixels"},
        {[&] { AssetBuild::Sound(sound, folder.path() / "out"); }, sound.string() + ":2: no track named 't'"},
        {[&] { AssetBuild::Sheet(badName, folder.path() / "out"); }, "a source's name is made of a-z, 0-9, '_' and '-'"},
        {[&] { AssetBuild::Sheet(folder.path() / "none.sheet", folder.path() / "out"); }, "none.sheet: cannot open the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.build();
            ADD_FAILURE() << "no error";
        } catch (const AssetSourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // Stands outside the try block, so it is checked whether or not the build threw. The cases
        // share one output folder, so a file left by one case would fail the later ones too.
        EXPECT_EQ(FilesIn(folder.path() / "out"), 0);
    }
}

}  // namespace
