/*
 * Drives the achievement rules through game events and checks the result in three places: the
 * manager's memory, the saved file and the banner on screen. A test loads a scene carrying the
 * rules, triggers level, star or save events, then reads the state back through Get or Saved. The
 * order of events and loads matters, because loading a scene reads the file again and drops
 * progress that was not saved. The last test needs no scene and hands a faulty list straight to
 * the manager.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../progress/BrontovexProgressManagerFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/achievements/AchievementManager.h"
#include "platform/framework/achievements/AchievementUnlockedEvent.h"
#include "platform/framework/achievements/SerializedAchievements.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/NamedGameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "platform/framework/save/SaveLoadManager.h"

namespace brontovex {
namespace {

using framework::AchievementManager;
using framework::SerializedAchievement;
using framework::SerializedAchievements;

// Every level carries the rules with the game's list: BeatTheGame, and CollectAllStars with a
// target of 3.
class BrontovexAchievementRulesTest : public BrontovexProgressManagerFixture {
protected:
    BrontovexAchievementRulesTest() {
        // Both scenes get the same rules, so a test can move from one to the other and still find
        // the same two achievements.
        for (const char* name : {"BrontovexLevel1", "BrontovexTRexFinalFight"}) AddScene(name, kRules);
    }

    // This is one complete scene object without a trailing comma, so a test can append ", {...}"
    // to put further objects beside it.
    static constexpr const char* kRules =
        R"({ "id": "rules", "name": "Achievements", "components": [ { "type": "BrontovexAchievementRules", "fields": {
        "AchievementList": { "AchievementsListID": "", "Achievements": [
            { "AchievementID": "BeatTheGame", "Title": "T-Rex Tamer" },
            { "AchievementID": "CollectAllStars", "AchievementType": "Progress", "Title": "Star Hoarder", "ProgressTarget": 3 } ] } } } ] })";

    // The full path is needed to plant, find or miss the file on disk. Saved() names the same file
    // without ".binary" and goes through the game's own loader.
    std::filesystem::path AchievementsFile() const {
        return folder.path() / "data" / "OstreldaData" / "BrontovexProgress" / "BrontovexAchievementList.achievements.binary";
    }
    std::optional<SerializedAchievements> Saved() const {
        return framework::SaveLoadManager::LoadAs<SerializedAchievements>("BrontovexAchievementList.achievements", "BrontovexProgress/");
    }
    // Looks the achievement up anew on each call, so an expectation sees the state after the
    // latest event.
    static const framework::Achievement& Get(const char* id) { return engine::Deref(AchievementManager::Find(id)); }
};

TEST_F(BrontovexAchievementRulesTest, CompletingTheFinalLevelUnlocksBeatTheGameOnceAndSavesAtOnce) {
    Load("BrontovexLevel1");
    // The event names no level, so the loaded scene is what decides whether it counts as the end
    // of the game.
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    EXPECT_FALSE(Get("BeatTheGame").UnlockedStatus) << "any other level unlocks nothing";

    Load("BrontovexTRexFinalFight");
    // The capture starts after the load, so the exact comparison with one Info line below covers
    // only what the two events log.
    engine::LogCapture log;
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    EXPECT_TRUE(Get("BeatTheGame").UnlockedStatus);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Achievement unlocked: T-Rex Tamer"}) << "announced once";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    const std::optional<SerializedAchievements> saved = Saved();
    // Stops here when either the file or the list inside it is absent, since the next line
    // dereferences both. The entries are id, unlocked and progress, in the order of the list in
    // kRules.
    ASSERT_TRUE(saved && saved->Achievements);
    EXPECT_EQ(*saved->Achievements, (std::vector<SerializedAchievement>{{"BeatTheGame", true, 0}, {"CollectAllStars", false, 0}}));
}

TEST_F(BrontovexAchievementRulesTest, EachStarAddsProgressUpToTheTargetWhichUnlocks) {
    Load("BrontovexLevel1");
    framework::StarEvent::Trigger("BrontovexLevel1", 0);
    // A star reported for a level other than the loaded one counts as well, which makes 2 out of
    // 3.
    framework::StarEvent::Trigger("BrontovexLevel2", 1);
    EXPECT_EQ(Get("CollectAllStars").ProgressCurrent, 2);
    EXPECT_FALSE(std::filesystem::exists(AchievementsFile())) << "progress alone is saved at the next Save";
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    // The third event reaches the target and unlocks. This fourth one would make 4, but the
    // progress stays at 3.
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    EXPECT_EQ(Get("CollectAllStars").ProgressCurrent, 3);
    EXPECT_TRUE(Get("CollectAllStars").UnlockedStatus);
    EXPECT_EQ(Saved()->Achievements->at(1), (SerializedAchievement{"CollectAllStars", true, 3}));
}

TEST_F(BrontovexAchievementRulesTest, TheStateIsWrittenOnSaveAndReadBackOnTheNextStart) {
    Load("BrontovexLevel1");
    framework::StarEvent::Trigger("BrontovexLevel1", 0);
    framework::NamedGameEvent::Trigger("Save");
    // Memory now holds 2 while the file holds 1. The 1 expected after the next load therefore
    // shows that the file wins over what was in memory.
    framework::StarEvent::Trigger("BrontovexLevel1", 1);  // after the last save: lost
    ASSERT_TRUE(std::filesystem::exists(AchievementsFile())) << "in the progress file's folder";

    Load("BrontovexTRexFinalFight");
    EXPECT_EQ(Get("CollectAllStars").ProgressCurrent, 1);
    EXPECT_FALSE(Get("BeatTheGame").UnlockedStatus);
}

TEST_F(BrontovexAchievementRulesTest, ACorruptFileIsMovedAsideAndPlayGoesOnWithNothingUnlocked) {
    // The folder has to exist first, because an ofstream does not create missing directories. The
    // temporary stream closes at the end of its statement, so the text is on disk before the load.
    std::filesystem::create_directories(AchievementsFile().parent_path());
    std::ofstream(AchievementsFile(), std::ios::binary) << "not a save file";
    // Here the capture has to come before the load, because reading the file is what logs the
    // error.
    engine::LogCapture log;
    Load("BrontovexLevel1");
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BrontovexAchievementList.achievements.binary"), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(AchievementsFile()));
    // Each matching name adds 1, so the sum counts the files set aside. Only the start of the name
    // is compared, as the part after "corrupt-" varies.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AchievementsFile().parent_path()))
        setAside += entry.path().filename().string().starts_with("BrontovexAchievementList.achievements.binary.corrupt-");
    EXPECT_EQ(setAside, 1);
    EXPECT_EQ(Get("CollectAllStars").ProgressCurrent, 0);
    // With the bad file out of the way, a new star can be saved under the usual name and read
    // back.
    framework::StarEvent::Trigger("BrontovexLevel1", 0);
    framework::NamedGameEvent::Trigger("Save");
    EXPECT_EQ(Saved()->Achievements->at(1).ProgressCurrent, 1);
}

TEST_F(BrontovexAchievementRulesTest, EachUnlockIsAnnouncedInTurnForItsDurationEvenWhilePaused) {
    // Adds the scene again under the same name, now with a hidden banner and its display. Banner
    // and Title refer to one object, so the test can watch both visibility and text there.
    AddScene("BrontovexTRexFinalFight",
             std::string(kRules) + R"(, { "id": "banner", "name": "Banner", "active": false, "components": [ { "type": "UIText" } ] },
        { "id": "display", "name": "Display", "components": [ { "type": "AchievementDisplay", "fields": {
          "Banner": { "ref": "banner" }, "Title": { "ref": "banner", "component": "UIText" }, "DisplayDuration": 2 } } ] })");
    Load("BrontovexTRexFinalFight");
    // Pausing before the unlocks means the 2 second display time has to run down while game time
    // stands still.
    Game().Pause();
    engine::GameObject& banner = engine::Deref(engine.scenes().activeScene().FindById("banner"));
    framework::GameEvent::Trigger(framework::GameEventTypes::LevelComplete);
    // Three equal events still count as three stars and reach the target of 3, so a second unlock
    // waits behind the first.
    for (int i = 0; i < 3; ++i) framework::StarEvent::Trigger("BrontovexTRexFinalFight", 0);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(banner.GetComponent<engine::UIText>()->text, "ACHIEVEMENT: T-Rex Tamer");
    // After 19 ticks the first title is still up, and by tick 21 the second has replaced it.
    // Another 21 ticks use up the second one's time, and with nothing left in the queue the banner
    // hides.
    Tick(19);
    EXPECT_EQ(banner.GetComponent<engine::UIText>()->text, "ACHIEVEMENT: T-Rex Tamer");
    Tick(2);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(banner.GetComponent<engine::UIText>()->text, "ACHIEVEMENT: Star Hoarder");
    Tick(21);
    EXPECT_FALSE(banner.activeSelf());
}

TEST(AchievementManager, AListWithFaultyEntriesKeepsTheGoodOnesAndNamesTheBad) {
    engine::LogCapture log;
    framework::AchievementList list;
    auto entry = [](const char* id, auto type) {
        framework::Achievement a;
        a.AchievementID = id;
        a.AchievementType = type;
        return a;
    };
    using Types = framework::Achievement::AchievementTypes;
    // Only entry 0 is valid. Entry 1 has an empty id, entry 2 repeats "A", and entry 3 is of the
    // Progress type but keeps the default target of 0. The errors come in list order and count
    // entries from 0, hence "achievement 1 ('')" for the second.
    list.Achievements = {entry("A", Types::Simple), entry("", Types::Simple), entry("A", Types::Simple), entry("P", Types::Progress)};
    AchievementManager::LoadAchievementList(list);
    ASSERT_EQ(AchievementManager::Achievements().size(), 1u);
    EXPECT_EQ(AchievementManager::Achievements()[0].AchievementID, "A");
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("achievement 1 ('')"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("repeats an id"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("ProgressTarget 0"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace brontovex
