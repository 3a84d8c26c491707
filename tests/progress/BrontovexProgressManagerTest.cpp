/*
 * Drives the progress manager through whole scenes in an engine: a test loads a scene from a
 * temporary data folder, raises game or star events or calls the manager, then compares memory,
 * the log and the decoded save file. A save file has to be written before Load, because its values
 * are expected as soon as Load returns. The remembered level, the saving state and the ads service
 * are static, so they outlast a scene; the fixtures set or reset them around a test, and loops do
 * the same between rows where it matters. A second group swaps in a simulated ads service to count
 * video requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "platform/framework/save/SavingState.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"
#include "progress/BrontovexProgressManagerFixture.h"

namespace brontovex {
namespace {

using framework::GameEvent;
using framework::GameEventTypes;

// The two flags sit side by side, complete first and unlocked second; swapping them still compiles
// and silently changes a test's meaning.
SceneProgress Level(const std::string& name, bool complete, bool unlocked, StarFlags stars) {
    return {name, complete, unlocked, std::move(stars)};
}

class BrontovexProgressManagerTest : public BrontovexProgressManagerFixture {};

TEST_F(BrontovexProgressManagerTest, WithoutASaveFileTheConfiguredListIsUsedAndTheLivesAreRefilled) {
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    EXPECT_EQ(progress.AdState, AdStates::Normal);
    EXPECT_EQ(progress.Scenes.size(), 3u);
    // One star, because the configured flags of this level are {false, true, false}.
    EXPECT_EQ(progress.CurrentStars, 1.f);
    EXPECT_EQ(Game().CurrentLives, 3);
    EXPECT_FALSE(SavedFile()) << "creating the manager writes nothing";
}

TEST_F(BrontovexProgressManagerTest, TheSavedListReplacesTheConfiguredOneWhateverItsLength) {
    // One and four levels against the three configured, so a merge by position or a fixed size
    // would show. The first list also gives its level four stars where the scene has three.
    const std::vector<std::vector<SceneProgress>> savedLists = {
        {Level("BrontovexLevel1", true, true, {true, true, true, true})},
        {Level("BrontovexLevel1", true, true, {}), Level("BrontovexLevel2", false, true, {true}), Level("Bonus", false, false, {}),
         Level("BrontovexTRexFinalFight", false, false, {false})}};
    for (const auto& levels : savedLists) {
        // The 2 lives differ from the scene's 3, so the check on CurrentLives can tell a value
        // read from the file from a refill.
        WriteSaveFile(SavedProgress(2, AdStates::WatchedFullAd, levels, true));
        BrontovexProgressManager& progress = Load("BrontovexLevel1");
        EXPECT_EQ(progress.Scenes, levels);
        EXPECT_EQ(progress.AdState, AdStates::WatchedFullAd);
        EXPECT_TRUE(progress.HasBeatenGame);
        EXPECT_EQ(Game().MaximumLives, 3);
        EXPECT_EQ(Game().CurrentLives, 2);
        // Works out to 4 for the first list and 0 for the second, whose first level has no star
        // flags.
        EXPECT_EQ(progress.CurrentStars,
                  static_cast<float>(std::count(levels[0].CollectedStars.begin(), levels[0].CollectedStars.end(), true)));
    }
}

TEST_F(BrontovexProgressManagerTest, CompletingALevelUnlocksTheNextAndSaves) {
    struct Case {
        const char* scene;
        std::vector<bool> complete, unlocked;
        bool hasBeatenGame;
    };
    // Only the first level starts unlocked, which is why its flag is true in every row. Rows two
    // and three expect the completed level itself to be unlocked in the file too, though the
    // configuration leaves it locked: completing BrontovexLevel2 gives {true, true, true}.
    const Case cases[] = {
        {"BrontovexLevel1", {true, false, false}, {true, true, false}, false},
        {"BrontovexLevel2", {false, true, false}, {true, true, true}, false},
        {"BrontovexTRexFinalFight", {false, false, true}, {true, false, true}, true},  // the last level unlocks nothing
        {"BrontovexStartScreen", {false, false, false}, {true, false, false}, false},  // not a level of the list
    };
    for (const Case& c : cases) {
        // Without this, the second row would load the first row's save and find BrontovexLevel1
        // already complete, where its table expects false.
        std::filesystem::remove(SaveFilePath());
        Load(c.scene);
        GameEvent::Trigger(GameEventTypes::LevelComplete);
        const std::optional<Progress> saved = SavedFile();
        // The ASSERT leaves the test before the optional is dereferenced; the size check below
        // protects the indexing in the loop in the same way.
        ASSERT_TRUE(saved) << c.scene;
        ASSERT_EQ(saved->Scenes->size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ((*saved->Scenes)[i]->LevelComplete, c.complete[i]) << c.scene << " level " << i;
            EXPECT_EQ((*saved->Scenes)[i]->LevelUnlocked, c.unlocked[i]) << c.scene << " level " << i;
        }
        EXPECT_EQ(saved->HasBeatenGame, c.hasBeatenGame) << c.scene;
        EXPECT_EQ(saved->InitialMaximumLives, 0);
        EXPECT_EQ(saved->InitialCurrentLives, 0);
    }
}

TEST_F(BrontovexProgressManagerTest, ADeathSavesTheLivesLeftAfterItAndAGameOverOwesAVideoWithFullLives) {
    Load("BrontovexLevel1");
    // The order counts: LoseLife takes 3 down to 2, and the event then saves the number it finds.
    // Raising the event first would put 3 in the file.
    Game().LoseLife();
    GameEvent::Trigger(GameEventTypes::PlayerDeath);
    EXPECT_EQ(SavedFile()->CurrentLives, 2);
    EXPECT_EQ(SavedFile()->AdState, AdStates::Normal);

    // Starting from 0 makes the refill to 3 visible, both in the game and in the file.
    Game().CurrentLives = 0;
    GameEvent::Trigger(GameEventTypes::GameOver);
    EXPECT_EQ(Game().CurrentLives, 3);
    EXPECT_EQ(SavedFile()->CurrentLives, 3);
    EXPECT_EQ(SavedFile()->MaximumLives, 3);
    EXPECT_EQ(SavedFile()->AdState, AdStates::NeedsToWatch);

    // Other event types save nothing.
    Game().CurrentLives = 1;
    // The file still holds 3 while the game now holds 1, so a save made by one of these events
    // would turn the check below into 1.
    for (GameEventTypes type : {GameEventTypes::LevelStart, GameEventTypes::Respawn, GameEventTypes::AfterDeathConfirm})
        GameEvent::Trigger(type);
    EXPECT_EQ(SavedFile()->CurrentLives, 3);
}

TEST_F(BrontovexProgressManagerTest, AStarIsFlaggedAndCountedForAnySceneOfTheListButSavedOnlyAtTheNextSavePoint) {
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    // Created after Load, so that it holds only what the star events log.
    engine::LogCapture log;
    framework::StarEvent::Trigger("BrontovexLevel1", 2);
    framework::StarEvent::Trigger("BrontovexLevel2", 0);  // in the list, not running: still counted
    framework::StarEvent::Trigger("Elsewhere", 0);
    // One configured star plus one for each of the two listed levels makes 3; the unlisted scene
    // adds nothing and is not logged as an error.
    EXPECT_EQ(progress.CurrentStars, 3.f);
    EXPECT_EQ(progress.Scenes[0].CollectedStars, (StarFlags{false, true, true}));
    EXPECT_EQ(progress.Scenes[1].CollectedStars, (StarFlags{true, false}));
    EXPECT_FALSE(SavedFile());
    EXPECT_TRUE(log.Lines().empty());

    // Three stars have the indexes 0 to 2, so 3 is the first one past the end and -1 the first one
    // before it.
    for (int outside : {3, -1}) framework::StarEvent::Trigger("BrontovexLevel1", outside);
    EXPECT_EQ(progress.CurrentStars, 3.f);
    EXPECT_EQ(progress.Scenes[0].CollectedStars, (StarFlags{false, true, true}));
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"[BrontovexProgressManager.OnStarEvent] star 3 of BrontovexLevel1 is outside its 3 stars; ignored",
                                  "[BrontovexProgressManager.OnStarEvent] star -1 of BrontovexLevel1 is outside its 3 stars; ignored"}));

    // A death serves as the save point; the star of BrontovexLevel2 reaches the file although
    // BrontovexLevel1 is the running scene.
    GameEvent::Trigger(GameEventTypes::PlayerDeath);
    EXPECT_EQ((*SavedFile()->Scenes)[1]->CollectedStars, (StarFlags{true, false}));
}

// Adds a simulated ads service to the fixture, so that a test can count requested videos. The
// service is owned by whoever UseService hands it to; the fixture keeps a plain pointer for
// reading.
class ContinueTest : public BrontovexProgressManagerFixture {
protected:
    ContinueTest() {
        auto installed = std::make_unique<adsclient::SimulatedAdsService>();
        // Has to be taken before the move below, which leaves the unique_ptr null.
        ads = installed.get();
        adsclient::Advertisement::UseService(std::move(installed));
    }
    // Runs before the base fixture's destructor and before the engine is destroyed. The ads
    // pointer must not be used after this call.
    ~ContinueTest() override { adsclient::Advertisement::UseService(nullptr); }

    adsclient::SimulatedAdsService* ads = nullptr;
};

TEST_F(ContinueTest, ContinuingGoesToTheFirstIncompleteLevelUnlessAVideoIsOwed) {
    struct Case {
        AdStates state;
        const char* sceneAfter;
        std::size_t videoRequests;
    };
    const Case cases[] = {
        {AdStates::NeedsToWatch, "BrontovexStartScreen", 1},
        {AdStates::Normal, "BrontovexLevel2", 0},
        {AdStates::WatchedFullAd, "BrontovexLevel2", 0},
    };
    for (const Case& c : cases) {
        WriteSaveFile(SavedProgress(3, c.state, {Level("BrontovexLevel1", true, true, {}), Level("BrontovexLevel2", false, true, {})}));
        // The counter keeps running across the rows, so each row checks the difference rather than
        // the total.
        const std::size_t requestsBefore = ads->showRequests();
        // The static name would otherwise still be "BrontovexLevel2" from the row before, and the
        // check after the call would pass without the call setting it.
        BrontovexProgressManager::LevelNeeded.clear();
        Load("BrontovexStartScreen").LoadFurthestLevelBeaten();
        EXPECT_EQ(BrontovexProgressManager::LevelNeeded, "BrontovexLevel2");
        // Twenty frames of 0.1 s give a scene change two simulated seconds to happen. When a video
        // is owed, the start screen must still be active after them.
        Tick(20);
        EXPECT_EQ(engine.scenes().activeScene().name(), c.sceneAfter) << engine::EnumName(c.state);
        EXPECT_EQ(ads->showRequests() - requestsBefore, c.videoRequests) << engine::EnumName(c.state);
    }
}

TEST_F(ContinueTest, WithEveryLevelCompleteContinuingGoesToTheLevelRememberedEarlierInTheRun) {
    WriteSaveFile(SavedProgress(3, AdStates::Normal, {Level("BrontovexLevel1", true, true, {}), Level("BrontovexLevel2", true, true, {})}));
    engine::LogCapture log;
    Load("BrontovexStartScreen").LoadFurthestLevelBeaten();
    Tick(20);
    EXPECT_EQ(engine.scenes().activeScene().name(), "BrontovexStartScreen");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "[BrontovexProgressManager.LoadFurthestLevelBeaten] every level is complete and none was played in this run"});

    // The failed attempt left the start screen active, so the same call is repeated with a
    // remembered level as the one difference.
    BrontovexProgressManager::LevelNeeded = "BrontovexLevel1";
    BrontovexProgressManager::Instance()->LoadFurthestLevelBeaten();
    Tick(20);
    EXPECT_EQ(engine.scenes().activeScene().name(), "BrontovexLevel1");
}

TEST_F(BrontovexProgressManagerTest, ANewGameResetsTheLevelsAndKeepsTheAdStateAndBeatenFlagOfTheFile) {
    // Without a file, the values in memory stay.
    AddScene("BrontovexStartScreen", "", std::string(R"("AdState": "WatchedFullAd", "HasBeatenGame": true, "Scenes": )") + kLevels);
    BrontovexProgressManager& fresh = Load("BrontovexStartScreen");
    Game().CurrentLives = 1;
    fresh.ResetProgress();
    EXPECT_EQ(fresh.AdState, AdStates::WatchedFullAd);
    EXPECT_TRUE(fresh.HasBeatenGame);
    EXPECT_EQ(fresh.CurrentStars, 0.f);
    EXPECT_EQ(Game().CurrentLives, 3);
    EXPECT_EQ(SavedFile()->Scenes->at(0)->CollectedStars, (StarFlags{false, false, false}));
    // The reset locks even the first level, which the configuration unlocks, and clears its flags
    // without changing how many there are.
    EXPECT_FALSE(SavedFile()->Scenes->at(0)->LevelUnlocked);

    // With a file, both come from it.
    WriteSaveFile(SavedProgress(2, AdStates::NeedsToWatch, {Level("BrontovexLevel1", true, true, {true})}, false));
    BrontovexProgressManager& loaded = Load("BrontovexStartScreen");
    // Memory is made to disagree with the file in both values, so the checks after the reset show
    // which of the two was used.
    loaded.AdState = AdStates::Normal;
    loaded.HasBeatenGame = true;
    loaded.ResetProgress();
    EXPECT_EQ(SavedFile()->AdState, AdStates::NeedsToWatch);
    EXPECT_FALSE(SavedFile()->HasBeatenGame);
    // The list keeps the file's single level and its one star, not the three configured levels;
    // the lives go to 3 rather than the file's 2.
    EXPECT_EQ(*SavedFile()->Scenes, (std::vector<std::optional<SceneProgress>>{Level("BrontovexLevel1", false, false, {false})}));
    EXPECT_EQ(SavedFile()->CurrentLives, 3);
}

TEST_F(BrontovexProgressManagerTest, DeletingRemovesTheWholeSaveFolderAndLeavesMemoryAlone) {
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    progress.SaveProgress();
    // A second file, not written by the manager, shows that the folder goes as a whole and not
    // just the progress file.
    folder.Write("data/OstreldaData/BrontovexProgress/Achievements.binary", "x");
    progress.DeleteProgress();
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath().parent_path()));
    EXPECT_EQ(progress.Scenes.size(), 3u);
}

TEST_F(BrontovexProgressManagerTest, AnUnreadableSaveFileIsLoggedAndMovedAsideAndPlayStartsAfresh) {
    folder.Write("data/OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary", "not a save file");
    // Must exist before Load, since the error is logged while the scene loads.
    engine::LogCapture log;
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    EXPECT_EQ(progress.Scenes.size(), 3u);
    EXPECT_EQ(Game().CurrentLives, 3);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    const std::string line = log.Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(line.starts_with("[BrontovexProgressManager.LoadSavedProgress] " + SaveFilePath().string() + " cannot be read (")) << line;

    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    std::vector<std::filesystem::path> asideFiles;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFilePath().parent_path())) asideFiles.push_back(entry.path());
    // The original path is gone and exactly one file remains, so the content was renamed, not
    // copied or deleted. What follows "corrupt-" in its name is left open.
    ASSERT_EQ(asideFiles.size(), 1u);
    EXPECT_TRUE(asideFiles[0].filename().string().starts_with("SkarnholtProgress.data.binary.corrupt-"));
    EXPECT_NE(line.find("moved to " + asideFiles[0].string()), std::string::npos) << line;
    progress.SaveProgress();
    EXPECT_TRUE(std::filesystem::exists(asideFiles[0])) << "the next save keeps the old file";
}

TEST_F(BrontovexProgressManagerTest, ASaveFileThatCannotBeReadIsLeftWherePlayGoesOnAndNothingIsSavedOverIt) {
    // A folder where the file should be reads as an I/O error would: the content is unknown.
    std::filesystem::create_directories(SaveFilePath());
    // Write takes a path below the temporary folder, hence the relative form. The file inside also
    // shows whether the folder's content survives.
    folder.Write(SaveFilePath().lexically_relative(folder.path()).string() + "/inside", "the player's progress, perhaps");
    engine::LogCapture log;
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    EXPECT_EQ(progress.Scenes.size(), 3u);
    ASSERT_FALSE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("is left as it is, and play goes on without saving over it"), std::string::npos)
        << log.Texts(engine::LogLevel::Error)[0];
    EXPECT_EQ(framework::SavingState::PlayerNotice(), "Progress will not be saved: the save file could not be read");

    progress.SaveProgress();
    EXPECT_TRUE(std::filesystem::is_directory(SaveFilePath()));
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath() / "inside"));
    // The one expected entry is the folder standing in the save file's place.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(SaveFilePath().parent_path())) ++entries;
    EXPECT_EQ(entries, 1u) << "nothing set aside, nothing written beside it";
}

TEST_F(BrontovexProgressManagerTest, AnEmptyLevelListIsAnErrorAndTheFirstLevelIsNeverReadOutOfRange) {
    AddScene("BrontovexLevel1", "", R"("Scenes": [])");
    engine::LogCapture log;
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Progress: the level list is empty"});
    EXPECT_THROW(progress.GetFirstLevel(), engine::IndexOutOfRangeError);
    // The cast discards the result on purpose, as only the exception matters here.
    EXPECT_THROW(static_cast<void>(progress.HasBeatenFirstLevel()), engine::IndexOutOfRangeError);
    // Completing a level with no list still saves; the file then holds a list that is present but
    // empty.
    GameEvent::Trigger(GameEventTypes::LevelComplete);
    EXPECT_EQ(SavedFile()->Scenes->size(), 0u);
}

TEST_F(BrontovexProgressManagerTest, GetSceneFindsTheFirstRecordOfThatNameOrNothing) {
    AddScene("BrontovexLevel1", "",
             R"("Scenes": [ { "SceneName": "A", "CollectedStars": [true] }, { "SceneName": "A", "CollectedStars": [] } ])");
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    // Both records have the same name, so comparing addresses is what proves that the first one is
    // returned. The lookup is also case-sensitive, as "a" finds nothing.
    EXPECT_EQ(progress.GetScene("A"), &progress.Scenes[0]);
    EXPECT_EQ(progress.GetScene("a"), nullptr);
}

}  // namespace
}  // namespace brontovex
