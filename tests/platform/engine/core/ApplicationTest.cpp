/*
 * Checks how the path of an asset is resolved: a file in the assets folder wins, then one of the
 * same relative path among the build's products, and otherwise the path comes back as it was asked
 * for. The fallback applies only to paths that lie inside the assets folder. The tests use the
 * real folders, so they first assert which files are absent.
 */
#include "platform/engine/core/Application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// The build makes sprites/hero.png from its text source; the source assets folder has no such file.
TEST(ApplicationTest, AnAssetFileIsFoundInTheAssetsFolderFirstThenAmongWhatTheBuildMade) {
    const std::filesystem::path root = Application::assetsRoot();
    const struct {
        std::filesystem::path asked;
        std::filesystem::path found;
    } cases[] = {
        {root / "scenes.json", root / "scenes.json"},
        {root / "sprites" / "hero.png", Application::generatedAssetsRoot() / "sprites" / "hero.png"},
        {root / "sprites" / ".." / "audio" / "jump.wav", Application::generatedAssetsRoot() / "audio" / "jump.wav"},
        {root / "sprites" / "missing.png", root / "sprites" / "missing.png"},
        {root / ".." / "README.md", root / ".." / "README.md"},
        {Application::generatedAssetsRoot() / ".." / "CMakeCache.txt", Application::generatedAssetsRoot() / ".." / "CMakeCache.txt"},
    };
    // If this file were in the source folder, the second case would no longer reach the fallback.
    ASSERT_FALSE(std::filesystem::exists(root / "sprites" / "hero.png"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(Application::LocateAsset(c.asked), c.found);
        // Each expected path must exist, except missing.png, which must not.
        EXPECT_NE(std::filesystem::exists(c.found), c.found.filename() == "missing.png");
    }
}

TEST(ApplicationTest, AFileOutsideTheAssetsFolderIsNeverLookedForAmongWhatTheBuildMade) {
    // The same relative path as a made file, but under another folder.
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / "sprites" / "hero.png";
    ASSERT_FALSE(std::filesystem::exists(elsewhere));
    // Comes back unchanged, although the build did make a sprites/hero.png.
    EXPECT_EQ(Application::LocateAsset(elsewhere), elsewhere);
}

}  // namespace
}  // namespace engine
