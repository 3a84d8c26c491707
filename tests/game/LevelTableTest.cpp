/*
 * Compares the shipped scenes, as loaded, with the rows of the level table. The fixture reads the
 * table and the scene list anew for each test, LoadScene builds one scene's objects, and AllOf
 * collects the components of a type from them. No frame is run, so the checks see the values
 * stored in the files and not what play makes of them. Sizes are asserted before anything is
 * indexed, so a missing component ends the test instead of reading past the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "flow/BrontovexAchievementRules.h"
#include "flow/BrontovexLevelTitle.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/scene/SceneList.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/TiledMap.h"
#include "platform/framework/level/LevelSelector.h"
#include "progress/BrontovexAdventureLevel.h"
#include "progress/BrontovexProgressManager.h"
#include "progress/BrontovexStar.h"
#include "progress/FinalLevel.h"

// The level table (assets/levels.json) is where a level is added; scripts/make-level-table writes
// what it decides into the scenes and prefabs. These tests load the shipped scenes as the game
// does and fail on anything that has drifted from the table.
namespace brontovex {
namespace {

std::filesystem::path Assets() { return std::filesystem::weakly_canonical(engine::Application::assetsRoot()); }

// ReadTable fills these members by position. The first five are all strings, so swapping two of
// them would still compile and mix up the columns.
struct TableLevel {
    std::string scene, title, file, map, world;
    int stars = 0;
};

std::vector<TableLevel> ReadTable() {
    const engine::Json table = engine::SceneLoader::ReadJsonFile(Assets() / "levels.json");
    std::vector<TableLevel> levels;
    for (const engine::Json& level : table.at("levels"))
        levels.push_back({level.at("scene"), level.at("title"), level.at("file"), level.at("map"), level.at("world"), level.at("stars")});
    return levels;
}

// Passing true takes in inactive objects as well, so screens and rows that start hidden are
// checked too. The pointers lead into the scene's objects, so each caller keeps the loaded scene
// in a local while it uses them.
template <typename T>
std::vector<T*> AllOf(const engine::LoadedSceneData& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.roots)
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

class LevelTableTest : public ::testing::Test {
protected:
    LevelTableTest() {
        // The types have to be registered before a scene is loaded, since its components are
        // created by type name.
        RegisterAllTypes(engine.registry());
        list.LoadListFile(Assets() / "scenes.json");
    }

    engine::LoadedSceneData LoadScene(const std::string& name) {
        const auto file = list.Find(name);
        // The fatal ASSERT macros cannot be used in a function that returns a value. A missing
        // name therefore records a failure and goes on, and value_or supplies a path so that the
        // empty result is not dereferenced.
        if (!file) ADD_FAILURE() << name << " is not in scenes.json";
        return engine::SceneLoader::LoadSceneFile(file.value_or(Assets() / "scenes.json"), engine);
    }

    engine::Engine engine;
    engine::SceneList list;
    const std::vector<TableLevel> levels = ReadTable();
};

TEST_F(LevelTableTest, TheSceneListHoldsTheLevelsInPlayOrderAndTheFinalFightLast) {
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back().scene, kFinalLevelName);
    std::vector<std::string> listed;
    // The list also holds scenes that are not levels, such as the level selection. They are passed
    // over, and the rest keep their order, so the comparison below catches a swapped, missing or
    // repeated level.
    for (const std::string& name : list.Names())
        if (std::ranges::any_of(levels, [&](const TableLevel& level) { return level.scene == name; })) listed.push_back(name);
    std::vector<std::string> inTable;
    for (const TableLevel& level : levels) {
        inTable.push_back(level.scene);
        const auto file = list.Find(level.scene);
        ASSERT_TRUE(file) << level.scene;
        EXPECT_EQ(std::filesystem::weakly_canonical(*file), Assets() / level.file);
    }
    EXPECT_EQ(listed, inTable);
}

// Every scene carries the progress manager and the achievements; their level list and star total
// are the table's.
TEST_F(LevelTableTest, EverySceneCarriesTheTablesLevelListAndStarTotal) {
    int totalStars = 0;
    for (const TableLevel& level : levels) totalStars += level.stars;
    for (const std::string& name : list.Names()) {
        if (name == "Demo") continue;
        SCOPED_TRACE(name);
        const engine::LoadedSceneData scene = LoadScene(name);
        const auto managers = AllOf<BrontovexProgressManager>(scene);
        ASSERT_EQ(managers.size(), 1u);
        const std::vector<SceneProgress>& scenes = managers[0]->Scenes;
        ASSERT_EQ(scenes.size(), levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(scenes[i].SceneName, levels[i].scene);
            EXPECT_EQ(scenes[i].CollectedStars.size(), static_cast<std::size_t>(levels[i].stars)) << levels[i].scene;
            // Only the first level starts unlocked. The flags are compared for each level, so a
            // later one left open in a scene file fails here.
            EXPECT_EQ(scenes[i].LevelUnlocked, i == 0) << levels[i].scene;
        }
        const auto rules = AllOf<BrontovexAchievementRules>(scene);
        ASSERT_EQ(rules.size(), 1u);
        const auto& achievements = rules[0]->AchievementList.Achievements;
        const auto allStars = std::ranges::find_if(achievements, [](const auto& a) { return a.AchievementID == "CollectAllStars"; });
        // Asserted because the next line dereferences the iterator.
        ASSERT_NE(allStars, achievements.end());
        EXPECT_EQ(allStars->ProgressTarget, totalStars);
    }
}

// A level scene places its map, names its title and shows its world; the map holds one star of
// each number the level counts.
TEST_F(LevelTableTest, EachLevelSceneHasTheTablesTitleMapWorldAndStars) {
    for (const TableLevel& level : levels) {
        SCOPED_TRACE(level.scene);
        const engine::LoadedSceneData scene = LoadScene(level.scene);
        EXPECT_EQ(scene.name, level.scene);
        const auto maps = AllOf<engine::TiledMap>(scene);
        ASSERT_EQ(maps.size(), 1u);
        EXPECT_EQ(maps[0]->map, level.map);
        const auto titles = AllOf<BrontovexLevelTitle>(scene);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0]->Title, level.title);
        // A multiset keeps repeats, which a set would hide. For a level of 3 stars the expected
        // numbers are 0, 1 and 2; a map with 0, 1, 1 and 2 fails, and so does one that starts at
        // 1.
        std::multiset<int> starIds;
        for (const auto* star : AllOf<BrontovexStar>(scene)) starIds.insert(star->StarID);
        std::multiset<int> expected;
        for (int i = 0; i < level.stars; ++i) expected.insert(i);
        EXPECT_EQ(starIds, expected);
        // The world is recognised by the files the scene was read from: its backdrop prefab must
        // be among them. Both sides are canonical paths, so a different spelling of the same path
        // still matches.
        const bool placesWorld = std::ranges::any_of(scene.sourceFiles, [&](const std::filesystem::path& file) {
            return std::filesystem::weakly_canonical(file) == Assets() / "prefabs" / "worlds" / (level.world + ".json");
        });
        EXPECT_TRUE(placesWorld) << "the backdrop of world " << level.world;
    }
}

TEST_F(LevelTableTest, TheLevelSelectionHasARowPerLevelInPlayOrder) {
    const engine::LoadedSceneData scene = LoadScene("BrontovexLevelSelection");
    const auto rows = AllOf<BrontovexAdventureLevel>(scene);
    ASSERT_EQ(rows.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].scene);
        EXPECT_EQ(rows[i]->SceneName, levels[i].scene);
        EXPECT_EQ(rows[i]->Stars.size(), static_cast<std::size_t>(levels[i].stars));
        // The row and the button inside it each store the level's name, so both are compared;
        // otherwise a row could show one level and its button name another. Exactly one button is
        // required, inactive ones included.
        const auto buttons = rows[i]->gameObject().GetComponentsInChildren<framework::LevelSelector>(true);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->LevelName, levels[i].scene);
    }
}

}  // namespace
}  // namespace brontovex
