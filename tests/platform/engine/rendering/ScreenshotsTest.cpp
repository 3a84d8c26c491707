/*
 * Checks how screenshots are numbered and stored, by saving two small pictures into a temporary
 * data folder that already holds number 2. The saves must go around that file, leave its bytes
 * alone and give back the same pixels when loaded.
 */
#include "platform/engine/rendering/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/core/Application.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ScreenshotsTest, EachTakeGoesToTheFirstFreeNumberAndNeverOverwritesAnEarlierFile) {
    const testing_support::TempFolder data;
    Application::SetPersistentDataPath(data.path());
    // Taking number 2 beforehand leaves a gap: the first save gets 1, and the second must skip to
    // 3.
    const std::filesystem::path earlier = data.Write("screenshots/screenshot-0002.png", "an earlier picture");

    const Image red(4, 3, PackRgba(255, 0, 0));
    const std::filesystem::path first = Screenshots::Save(red);
    const std::filesystem::path second = Screenshots::Save(Image(2, 2, PackRgba(0, 0, 255)));

    EXPECT_EQ(first, data.path() / "screenshots" / "screenshot-0001.png");
    EXPECT_EQ(second, data.path() / "screenshots" / "screenshot-0003.png");
    EXPECT_EQ(Bytes(earlier), "an earlier picture");
    EXPECT_EQ(Image::LoadPng(first), red);
    // The path was set through a static call, so without this it would still be in force for later
    // tests in the same process.
    Application::ClearPersistentDataPathOverride();
}

}  // namespace
}  // namespace engine
