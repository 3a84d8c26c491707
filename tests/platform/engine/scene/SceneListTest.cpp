/*
 * Checks that a scene list keeps its names in the order they were given, whether they come from a
 * list file or from Add, and that Find returns the file stored for a name.
 */
#include "platform/engine/scene/SceneList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(SceneListTest, NamesComeInTheOrderTheListWritesThemNotAlphabetically) {
    const testing_support::TempFolder folder;
    // Sorted by name, GameOver would come first, so the expected order shows that nothing sorted
    // the keys.
    const auto file = folder.Write("scenes.json", R"({ "scenes": { "Start": "start.json", "Level1": "one.json",
                                                                  "Level2": "two.json", "GameOver": "over.json" } })");
    SceneList list;
    list.LoadListFile(file);
    EXPECT_THAT(list.Names(), ElementsAre("Start", "Level1", "Level2", "GameOver"));
    // A relative path in the list is taken from the list file's own folder.
    EXPECT_EQ(list.Find("Level2"), folder.path() / "two.json");
}

TEST(SceneListTest, ANameAddedAgainTakesTheNewFileAndKeepsItsPlace) {
    SceneList list;
    list.Add("Start", "a.json");
    list.Add("Level1", "b.json");
    list.Add("Start", "c.json");
    EXPECT_THAT(list.Names(), ElementsAre("Start", "Level1"));
    EXPECT_EQ(list.Find("Start"), std::filesystem::path("c.json"));
}

}  // namespace
}  // namespace engine
