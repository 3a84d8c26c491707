/*
 * Saves, loads and deletes records through SaveLoadManager in a temporary data folder and compares
 * the results with the files on disk. The fixture points the application's data path at that
 * folder before a test body runs and clears the override afterwards, since SaveLoadManager is
 * called without an object and finds its root through that path. Further tests force failures,
 * such as a broken file, a write that stops part way or a blocked folder, and check that the file
 * already there is unchanged.
 */
#include "progress/SaveLoadManager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/serialization/TestFiles.h"
#include "progress/AtomicFileWriter.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

namespace fs = std::filesystem;
using nrbf::testing::ReadText;

// Covers a mix of values: set and clear flags, and star lists of three, none and one, so a field
// lost or swapped in a round trip makes the comparison fail.
Progress ThreeLevels() {
    Progress progress;
    progress.MaximumLives = 3;
    progress.CurrentLives = 2;
    progress.HasBeatenGame = true;
    progress.AdState = AdStates::WatchedFullAd;
    progress.Scenes.emplace();
    progress.Scenes->push_back(SceneProgress{"BrontovexLevel1", true, true, {true, false, true}});
    progress.Scenes->push_back(SceneProgress{"BrontovexLevel2", false, true, {}});
    progress.Scenes->push_back(SceneProgress{"BrontovexTRexFinalFight", false, false, {false}});
    return progress;
}

class SaveLoadManagerTest : public ::testing::Test {
protected:
    // `data` already exists when this body runs, although it is declared last, because members are
    // built before the constructor body.
    SaveLoadManagerTest() { engine::Application::SetPersistentDataPath(data.path()); }
    // Runs before `data` is destroyed, so the data path does not go on pointing at a folder that
    // is gone.
    ~SaveLoadManagerTest() override { engine::Application::ClearPersistentDataPathOverride(); }

    // Spells out the path by hand instead of asking SaveLoadManager, so a change in where saves
    // land makes the tests fail.
    fs::path ProgressFile() const { return data.path() / "OstreldaData" / "BrontovexProgress" / "SkarnholtProgress.data.binary"; }

    testing_support::TempFolder data;
};

TEST_F(SaveLoadManagerTest, BuildsPathsUnderTheDataFolder) {
    const std::string root = data.path().string();
    EXPECT_EQ(SaveLoadManager::DetermineSavePath("BrontovexProgress"), root + "/OstreldaData/BrontovexProgress/");
    EXPECT_EQ(SaveLoadManager::DetermineSavePath(), root + "/OstreldaData/SaveManager/");
    // An empty folder name means the same as none: both give the SaveManager folder.
    EXPECT_EQ(SaveLoadManager::DetermineSavePath(""), root + "/OstreldaData/SaveManager/");
    // The suffix is added to the whole name, and the existing \".data\" stays.
    EXPECT_EQ(SaveLoadManager::DetermineSaveFileName("SkarnholtProgress.data"), "SkarnholtProgress.data.binary");
    EXPECT_EQ(SaveLoadManager::SaveFilePath("SkarnholtProgress.data", "BrontovexProgress"),
              fs::path(root + "/OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary"));
}

TEST_F(SaveLoadManagerTest, SavesIntoANewFolderAndLoadsTheSameRecord) {
    SaveLoadManager::Save(ThreeLevels(), "SkarnholtProgress.data", "BrontovexProgress");
    ASSERT_TRUE(fs::is_regular_file(ProgressFile()));
    EXPECT_EQ(SaveLoadManager::Load("SkarnholtProgress.data", "BrontovexProgress"), SaveRecord(ThreeLevels()));
    EXPECT_EQ(SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress"), ThreeLevels());
    EXPECT_TRUE(AtomicFileWriter::TemporariesOf(ProgressFile()).empty());
}

TEST_F(SaveLoadManagerTest, ASecondSaveReplacesTheWholeFile) {
    SaveLoadManager::Save(ThreeLevels(), "SkarnholtProgress.data", "BrontovexProgress");
    // Taken before the second save. Old bytes left behind a shorter record would keep the size
    // from dropping.
    const auto longer = fs::file_size(ProgressFile());
    Progress shorter;
    SaveLoadManager::Save(shorter, "SkarnholtProgress.data", "BrontovexProgress");
    EXPECT_LT(fs::file_size(ProgressFile()), longer);
    EXPECT_EQ(SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress"), shorter);
}

TEST_F(SaveLoadManagerTest, LoadsNothingWithoutTheFolderOrTheFile) {
    EXPECT_FALSE(SaveLoadManager::Load("SkarnholtProgress.data", "BrontovexProgress").has_value());
    // First the folder is missing, then just the file; both count as having no save, not as a
    // failure.
    fs::create_directories(ProgressFile().parent_path());
    EXPECT_FALSE(SaveLoadManager::Load("SkarnholtProgress.data", "BrontovexProgress").has_value());
    EXPECT_FALSE(SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress").has_value());
}

TEST_F(SaveLoadManagerTest, ABrokenFileOrAnotherRecordIsAFailureAndTheFileStays) {
    // The length 5 is needed because the text starts with a zero byte and would otherwise be
    // empty. The five bytes hold the record kind and the Int32 root id, so the stream ends at
    // offset 5, where the header id should begin.
    data.Write("OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary", std::string("\0\1\0\0\0", 5));
    try {
        SaveLoadManager::Load("SkarnholtProgress.data", "BrontovexProgress");
        FAIL() << "loaded";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.path(), ProgressFile());
        EXPECT_EQ(e.reason(), "offset 5: the stream ends inside the stream header's header id");
    }
    EXPECT_EQ(ReadText(ProgressFile()), std::string("\0\1\0\0\0", 5));

    // Replaces the broken file with a valid record of another type, so the next failure comes from
    // the type that LoadAs asks for, not from decoding.
    SaveLoadManager::Save(SoundSettings{true, 0.5f, false, 1.f}, "SkarnholtProgress.data", "BrontovexProgress");
    try {
        SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress");
        FAIL() << "loaded";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.reason(), "holds a SoundSettings, not a Progress");
    }
    EXPECT_TRUE(fs::exists(ProgressFile()));
}

TEST_F(SaveLoadManagerTest, DeletesOneSaveAndIgnoresAMissingOne) {
    SaveLoadManager::Save(ThreeLevels(), "SkarnholtProgress.data", "BrontovexProgress");
    // The trailing \"/\" names the same folder, so this save is a neighbour that the deletion
    // below must leave alone.
    SaveLoadManager::Save(SerializedAchievements{}, "BrontovexAchievementList.achievements", "BrontovexProgress/");
    SaveLoadManager::DeleteSave("SkarnholtProgress.data", "BrontovexProgress");
    EXPECT_FALSE(fs::exists(ProgressFile()));
    EXPECT_TRUE(fs::exists(ProgressFile().parent_path() / "BrontovexAchievementList.achievements.binary"));
    EXPECT_NO_THROW(SaveLoadManager::DeleteSave("SkarnholtProgress.data", "BrontovexProgress"));
    EXPECT_NO_THROW(SaveLoadManager::DeleteSave("Anything", "NoSuchFolder"));
}

TEST_F(SaveLoadManagerTest, DeletesTheFolderWithNestedFoldersAndReadOnlyFiles) {
    SaveLoadManager::Save(ThreeLevels(), "SkarnholtProgress.data", "BrontovexProgress");
    // The achievements file names its folder with a trailing "/", and lands in the same one.
    SaveLoadManager::Save(SerializedAchievements{}, "BrontovexAchievementList.achievements", "BrontovexProgress/");
    const fs::path folder = ProgressFile().parent_path();
    const fs::path nested = data.Write("OstreldaData/BrontovexProgress/old/older/notes.txt", "n");
    fs::permissions(nested, fs::perms::owner_read);
    // On POSIX, removing a file needs write permission on its folder. Without it here, deletion by
    // an ordinary user has to restore the permission first.
    fs::permissions(nested.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(ProgressFile(), fs::perms::owner_read);
    const fs::path outside = data.Write("outside.txt", "kept");
    // The link leads to the data folder, which holds outside.txt and the save folder itself.
    // Following it would delete files outside the folder named.
    fs::create_directory_symlink(data.path(), folder / "link");

    SaveLoadManager::DeleteSaveFolder("BrontovexProgress");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside));  // the link was removed, not followed
    EXPECT_TRUE(fs::exists(data.path() / "OstreldaData"));
    // Deleting a folder that is already gone is no failure.
    EXPECT_NO_THROW(SaveLoadManager::DeleteSaveFolder("BrontovexProgress"));
}

// Blocks writes past a file size for the test's duration, as a full disk would.
class FileSizeLimit {
public:
    // The limit applies to the whole process, so the object should live just as long as the write
    // under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the code under test can report, so this must come before the limit drops.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal handler returns, so no write can meet the low
        // limit with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(SaveLoadManagerTest, ASaveThatFailsPartWayLeavesThePreviousFileAsItWas) {
    SaveLoadManager::Save(Progress{}, "SkarnholtProgress.data", "BrontovexProgress");
    const std::string before = ReadText(ProgressFile());
    Progress bigger = ThreeLevels();
    // Gives 103 scenes. The hundred added names alone take at least 600 bytes, well past the 100
    // bytes of room that the limit below leaves over the old file.
    for (int i = 0; i < 100; ++i) bigger.Scenes->push_back(SceneProgress{"Level" + std::to_string(i), false, false, {false}});
    {
        // Ends with the block, also when FAIL returns early, so the checks after it run under the
        // normal limit.
        const FileSizeLimit limit(before.size() + 100);
        try {
            SaveLoadManager::Save(bigger, "SkarnholtProgress.data", "BrontovexProgress");
            FAIL() << "saved";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.path(), ProgressFile());
            EXPECT_NE(e.reason().find("cannot write"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(ReadText(ProgressFile()), before);
    EXPECT_TRUE(AtomicFileWriter::TemporariesOf(ProgressFile()).empty());
    EXPECT_EQ(SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress"), Progress{});
}

TEST_F(SaveLoadManagerTest, ASaveWhoseFolderCannotBeMadeIsAFailure) {
    // A regular file occupies the folder's path, so creating the folder fails, and the save must
    // not remove that file to make room.
    data.Write("OstreldaData/BrontovexProgress", "a file where the folder belongs");
    EXPECT_THROW(SaveLoadManager::Save(Progress{}, "SkarnholtProgress.data", "BrontovexProgress"), SaveFileError);
    EXPECT_EQ(ReadText(data.path() / "OstreldaData" / "BrontovexProgress"), "a file where the folder belongs");
}

}  // namespace
}  // namespace brontovex
