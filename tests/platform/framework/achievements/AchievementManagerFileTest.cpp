/*
 * Tests how achievement progress is written to disk, read back and matched against the current
 * list. AchievementManager keeps its state in statics, so the fixture points them at a temporary
 * folder and a small list, and puts them back afterwards. The tests change progress, save, alter
 * the list or the file, then load and look at what the manager holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/achievements/AchievementManager.h"
#include "platform/framework/achievements/SerializedAchievements.h"
#include "platform/framework/save/SaveLoadManager.h"
#include "platform/framework/sound/SoundSettings.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// The manager on its own, with a game's file settings: "Trophies" in the folder "Saves/".
class AchievementManagerFileTest : public ::testing::Test {
protected:
    // The data path and folder name are set before anything is loaded or saved, so the files land
    // in the temporary folder.
    AchievementManagerFileTest() {
        engine::Application::SetPersistentDataPath(data.path());
        AchievementManager::_saveFolderName = "Saves/";
        AchievementManager::LoadAchievementList(List({"Win", "Stars"}));
    }
    // The statics outlive the test, so a folder name, list or path left behind would reach the
    // next one.
    ~AchievementManagerFileTest() override {
        AchievementManager::_saveFolderName = previousFolder_;
        AchievementManager::LoadAchievementList({});
        engine::Application::ClearPersistentDataPathOverride();
    }

    // "Win" is unlocked at once; "Stars" takes three steps of progress.
    static AchievementList List(const std::vector<std::string>& ids) {
        AchievementList list;
        list.AchievementsListID = "Trophies";
        for (const std::string& id : ids) {
            Achievement a;
            a.AchievementID = id;
            // The comma joins both assignments into one statement, so the type and the target of 3
            // apply to "Stars" alone.
            if (id == "Stars") a.AchievementType = Achievement::AchievementTypes::Progress, a.ProgressTarget = 3;
            list.Achievements.push_back(a);
        }
        return list;
    }
    static std::filesystem::path File() { return SaveLoadManager::SaveFilePath("Trophies.achievements", "Saves/"); }

    engine::Engine engine;
    testing_support::TempFolder data;

private:
    // Member initializers run before the constructor body, so this copy holds the name from before
    // "Saves/" replaces it.
    std::string previousFolder_ = AchievementManager::_saveFolderName;
};

TEST_F(AchievementManagerFileTest, TheStateGoesThroughTheSaveManagerAndComesBack) {
    // Two steps of three leave "Stars" locked, so the record read back holds false with a progress
    // of 2, while "Win" holds true with 0.
    AchievementManager::AddProgress("Stars", 2);
    AchievementManager::UnlockAchievement("Win");
    AchievementManager::SaveAchievements();
    ASSERT_TRUE(std::filesystem::exists(data.path() / "OstreldaData" / "Saves" / "Trophies.achievements.binary"));
    const auto saved = SaveLoadManager::LoadAs<SerializedAchievements>("Trophies.achievements", "Saves/");
    ASSERT_TRUE(saved && saved->Achievements);
    EXPECT_EQ(*saved->Achievements, (std::vector<SerializedAchievement>{{"Win", true, 0}, {"Stars", false, 2}}));

    AchievementManager::ResetAllAchievements();
    AchievementManager::UnlockAchievement("Win");
    AchievementManager::AddProgress("Stars", 1);
    AchievementManager::SaveAchievements();
    // The file still holds both ids when the list shrinks to "Win". Loading must restore the one
    // and skip the other without adding it to the list.
    AchievementManager::LoadAchievementList(List({"Win"}));
    AchievementManager::LoadSavedAchievements();
    EXPECT_TRUE(AchievementManager::Find("Win")->UnlockedStatus);
    EXPECT_EQ(AchievementManager::Find("Stars"), nullptr) << "a saved id the list no longer holds is dropped";
}

TEST_F(AchievementManagerFileTest, AnUnreadableFileIsMovedAsideAndEverythingStaysLocked) {
    SaveLoadManager::Save(SoundSettings{}, "Trophies.achievements", "Saves/");  // another record in its place
    engine::LogCapture log;
    AchievementManager::LoadSavedAchievements();
    // Exactly one error is expected. Only its start is compared, up to the bracket where the
    // reason begins.
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[AchievementManager] " + File().string() + " cannot be read (")) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(AchievementManager::Find("Win")->UnlockedStatus);
    // With the bad file out of the way its path is free, so saving can create it again.
    AchievementManager::SaveAchievements();
    EXPECT_TRUE(std::filesystem::exists(File())) << "the next save starts a new file beside the one set aside";
}

}  // namespace
}  // namespace framework
