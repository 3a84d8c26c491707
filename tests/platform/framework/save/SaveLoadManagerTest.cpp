/*
 * Checks saving and loading of records as files below the persistent data folder, which a
 * temporary folder stands in for. Save writes a record, Load tells which of several record types a
 * file holds, and LoadAs insists on one of them. An absent file gives an empty result, while one
 * that cannot be read or decoded throws SaveFileError and is left in place. A load that finds the
 * file unreadable also leaves word in SavingState, so that later saves refuse to replace it until
 * it reads again.
 */
#include "platform/framework/save/SaveLoadManager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/core/Application.h"
#include "platform/framework/achievements/SerializedAchievements.h"
#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/framework/save/SavingState.h"
#include "platform/framework/sound/SoundSettings.h"
#include "platform/serialization/TestFiles.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using nrbf::testing::ReadText;

SerializedAchievements ThreeAchievements() {
    SerializedAchievements achievements;
    // The list is optional: a default record has none at all, which is not equal to an empty list.
    // The entries include an empty name and a negative number as edge values.
    achievements.Achievements.emplace();
    achievements.Achievements->push_back({"BeatTheGame", true, 0});
    achievements.Achievements->push_back({"CollectAllStars", false, 7});
    achievements.Achievements->push_back({"", false, -1});
    return achievements;
}

// The loads of a file that may hold either record.
std::optional<std::variant<SerializedAchievements, SoundSettings>> LoadEither(std::string_view file, std::string_view folder) {
    return SaveLoadManager::Load<SerializedAchievements, SoundSettings>(file, folder);
}
std::optional<SerializedAchievements> LoadAchievements(std::string_view file, std::string_view folder) {
    // The second type is there to be recognised: a file holding SoundSettings then fails with a
    // reason that names both types.
    return SaveLoadManager::LoadAs<SerializedAchievements, SoundSettings>(file, folder);
}

class SaveLoadManagerTest : public ::testing::Test {
protected:
    // The path override and SavingState are shared by the process, so the destructor undoes both;
    // otherwise the next test would start with this one's folder and refusals.
    SaveLoadManagerTest() { engine::Application::SetPersistentDataPath(data.path()); }
    ~SaveLoadManagerTest() override {
        engine::Application::ClearPersistentDataPathOverride();
        SavingState::Reset();
    }

    fs::path File() const { return data.path() / "OstreldaData" / "BrontovexProgress" / "SkarnholtProgress.data.binary"; }

    testing_support::TempFolder data;
};

TEST_F(SaveLoadManagerTest, BuildsPathsUnderTheDataFolder) {
    const std::string root = data.path().string();
    EXPECT_EQ(SaveLoadManager::DetermineSavePath("BrontovexProgress"), root + "/OstreldaData/BrontovexProgress/");
    EXPECT_EQ(SaveLoadManager::DetermineSavePath(), root + "/OstreldaData/SaveManager/");
    EXPECT_EQ(SaveLoadManager::DetermineSavePath(""), root + "/OstreldaData/SaveManager/");
    EXPECT_EQ(SaveLoadManager::DetermineSaveFileName("SkarnholtProgress.data"), "SkarnholtProgress.data.binary");
    EXPECT_EQ(SaveLoadManager::SaveFilePath("SkarnholtProgress.data", "BrontovexProgress"),
              fs::path(root + "/OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary"));
}

TEST_F(SaveLoadManagerTest, SavesIntoANewFolderAndLoadsTheSameRecord) {
    SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
    ASSERT_TRUE(fs::is_regular_file(File()));
    EXPECT_EQ(LoadEither("SkarnholtProgress.data", "BrontovexProgress"),
              (std::variant<SerializedAchievements, SoundSettings>(ThreeAchievements())));
    EXPECT_EQ(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress"), ThreeAchievements());
    EXPECT_TRUE(AtomicFileWriter::TemporariesOf(File()).empty());
}

TEST_F(SaveLoadManagerTest, ASecondSaveReplacesTheWholeFile) {
    SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
    const auto longer = fs::file_size(File());
    SerializedAchievements shorter;
    // The default record has no list and so encodes shorter. Had the old bytes past its end
    // stayed, the size would not drop.
    SaveLoadManager::Save(shorter, "SkarnholtProgress.data", "BrontovexProgress");
    EXPECT_LT(fs::file_size(File()), longer);
    EXPECT_EQ(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress"), shorter);
}

TEST_F(SaveLoadManagerTest, LoadsNothingWithoutTheFolderOrTheFile) {
    EXPECT_FALSE(LoadEither("SkarnholtProgress.data", "BrontovexProgress").has_value());
    fs::create_directories(File().parent_path());
    EXPECT_FALSE(LoadEither("SkarnholtProgress.data", "BrontovexProgress").has_value());
    EXPECT_FALSE(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress").has_value());
}

TEST_F(SaveLoadManagerTest, ABrokenFileOrAnotherRecordIsAFailureAndTheFileStays) {
    // The length 5 is given because the text holds zero bytes, where a plain C string would end.
    // The bytes are the record kind 0 and the root id 1 in four bytes, so the stream stops at
    // offset 5, where the header id should begin.
    data.Write("OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary", std::string("\0\1\0\0\0", 5));
    try {
        LoadEither("SkarnholtProgress.data", "BrontovexProgress");
        FAIL() << "loaded";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.path(), File());
        EXPECT_EQ(e.reason(), "offset 5: the stream ends inside the stream header's header id");
    }
    EXPECT_EQ(ReadText(File()), std::string("\0\1\0\0\0", 5));

    // A file that could be read but not decoded does not block saving, unlike the unreadable ones
    // in the next test.
    SaveLoadManager::Save(SoundSettings{true, 0.5f, false, 1.f}, "SkarnholtProgress.data", "BrontovexProgress");
    try {
        LoadAchievements("SkarnholtProgress.data", "BrontovexProgress");
        FAIL() << "loaded";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.reason(), "holds a SoundSettings, not a SerializedAchievements");
    }
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SaveLoadManagerTest, AFileThatCannotBeReadIsLeftAsItIsAndNotSavedOverUntilItReads) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Each case puts something at the save path that is not a regular file. The link names itself,
    // relative to its own folder, so following it never ends. The pipe has no size to read, and an
    // ordinary open for reading would wait for a writer and hang the test.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(File()); }, "is a folder, not a save file"},
        {"a loop of links", [&] { fs::create_symlink(File().filename(), File()); },
         "cannot be looked at: Too many levels of symbolic links"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, "cannot read its size"},
    };
    for (const Case& c : cases) {
        fs::create_directories(File().parent_path());
        c.make();
        // symlink_status does not follow links, so it can give the type of the looping one as
        // well.
        const auto before = fs::symlink_status(File()).type();
        try {
            LoadAchievements("SkarnholtProgress.data", "BrontovexProgress");
            ADD_FAILURE() << c.what << " loaded";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.kind(), SaveFileError::Kind::kUnreadable) << c.what;
            EXPECT_TRUE(e.reason().starts_with(c.reason)) << c.what << ": " << e.reason();
        }
        EXPECT_NE(SavingState::PlayerNotice(), "") << c.what;
        try {
            SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
            ADD_FAILURE() << c.what << " was saved over";
        } catch (const SaveFileError& e) {
            EXPECT_TRUE(e.reason().starts_with("not saved: the file could not be read at start")) << e.reason();
        }
        EXPECT_EQ(fs::symlink_status(File()).type(), before) << c.what << " is left as it was";

        // Once it reads (here: once it is gone), saving goes on.
        fs::remove_all(File());
        // Loading comes before saving here: it finds no file, and the notice is gone before
        // anything is written.
        EXPECT_FALSE(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress").has_value());
        EXPECT_EQ(SavingState::PlayerNotice(), "");
        SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
        EXPECT_EQ(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress"), ThreeAchievements());
        // The next case has to create its own entry at this path, and mkfifo and create_symlink
        // fail on an existing one.
        fs::remove(File());
    }
}

TEST_F(SaveLoadManagerTest, DeletesOneSaveAndIgnoresAMissingOne) {
    SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
    SaveLoadManager::Save(SerializedAchievements{}, "BrontovexAchievementList.achievements", "BrontovexProgress/");
    SaveLoadManager::DeleteSave("SkarnholtProgress.data", "BrontovexProgress");
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(fs::exists(File().parent_path() / "BrontovexAchievementList.achievements.binary"));
    EXPECT_NO_THROW(SaveLoadManager::DeleteSave("SkarnholtProgress.data", "BrontovexProgress"));
    EXPECT_NO_THROW(SaveLoadManager::DeleteSave("Anything", "NoSuchFolder"));
}

TEST_F(SaveLoadManagerTest, DeletesTheFolderWithNestedFoldersAndReadOnlyFiles) {
    SaveLoadManager::Save(ThreeAchievements(), "SkarnholtProgress.data", "BrontovexProgress");
    // The achievements file names its folder with a trailing "/", and lands in the same one.
    SaveLoadManager::Save(SerializedAchievements{}, "BrontovexAchievementList.achievements", "BrontovexProgress/");
    const fs::path folder = File().parent_path();
    const fs::path nested = data.Write("OstreldaData/BrontovexProgress/old/older/notes.txt", "n");
    fs::permissions(nested, fs::perms::owner_read);
    // Removing an entry needs write permission on its folder, not on the file, so this folder is
    // what a plain remove_all would stumble over.
    fs::permissions(nested.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(File(), fs::perms::owner_read);
    const fs::path outside = data.Write("outside.txt", "kept");
    // The link leads back to the data folder, which holds outside.txt, so following it would
    // delete that too.
    fs::create_directory_symlink(data.path(), folder / "link");

    SaveLoadManager::DeleteSaveFolder("BrontovexProgress");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside));  // the link was removed, not followed
    EXPECT_TRUE(fs::exists(data.path() / "OstreldaData"));
    EXPECT_NO_THROW(SaveLoadManager::DeleteSaveFolder("BrontovexProgress"));
}

// Blocks writes past a file size for the test's duration, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Both the soft and the hard limit are kept, but just the soft one is lowered below, since
        // a process without privileges may raise that again up to the hard one.
        getrlimit(RLIMIT_FSIZE, &previous_);
        // SIGXFSZ ends the process by default; when it is ignored, the write fails with EFBIG
        // instead. This has to come before the limit takes effect.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes first, so that no write can meet it with the old handler back in place.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(SaveLoadManagerTest, ASaveThatFailsPartWayLeavesThePreviousFileAsItWas) {
    SaveLoadManager::Save(SerializedAchievements{}, "SkarnholtProgress.data", "BrontovexProgress");
    const std::string before = ReadText(File());
    SerializedAchievements bigger = ThreeAchievements();
    // The added names alone come to 1290 bytes (10 of 12 and 90 of 13), well past the 100 allowed
    // beyond the old size, so the write has room to begin but not to finish.
    for (int i = 0; i < 100; ++i) bigger.Achievements->push_back({"Achievement" + std::to_string(i), false, i});
    {
        // The limit holds for the whole process and ends with this block, before the files are
        // read back.
        const FileSizeLimit limit(before.size() + 100);
        try {
            SaveLoadManager::Save(bigger, "SkarnholtProgress.data", "BrontovexProgress");
            FAIL() << "saved";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.path(), File());
            EXPECT_NE(e.reason().find("cannot write"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_TRUE(AtomicFileWriter::TemporariesOf(File()).empty());
    EXPECT_EQ(LoadAchievements("SkarnholtProgress.data", "BrontovexProgress"), SerializedAchievements{});
}

TEST_F(SaveLoadManagerTest, ASaveWhoseFolderCannotBeMadeIsAFailure) {
    // A plain file in the folder's place makes creating the folder fail. That must come out as a
    // SaveFileError, and the file in the way keeps its text.
    data.Write("OstreldaData/BrontovexProgress", "a file where the folder belongs");
    EXPECT_THROW(SaveLoadManager::Save(SerializedAchievements{}, "SkarnholtProgress.data", "BrontovexProgress"), SaveFileError);
    EXPECT_EQ(ReadText(data.path() / "OstreldaData" / "BrontovexProgress"), "a file where the folder belongs");
}

}  // namespace
}  // namespace framework
