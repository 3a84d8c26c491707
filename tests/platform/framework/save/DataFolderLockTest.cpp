/*
 * Checks the lock that one running game holds on its data folder, and what the rest of the program
 * learns when it cannot be had. The outcome goes two ways: held() answers the owner, while
 * SavingState, shared by the whole process, carries the player's notice and the refusal that later
 * saves meet. Taking the lock also makes the folder and clears out temporaries of interrupted
 * saves.
 */
#include "platform/framework/save/DataFolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/core/Log.h"
#include "platform/framework/save/SavingState.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class DataFolderLockTest : public ::testing::Test {
protected:
    // SavingState outlives the lock objects, so without this reset a refusal from one test would
    // reach the next.
    ~DataFolderLockTest() override { SavingState::Reset(); }

    testing_support::TempFolder folder;
};

TEST_F(DataFolderLockTest, ASecondGameOnTheSameFolderPlaysWithoutSavingAndSaysSo) {
    const fs::path data = folder.path() / "data";
    DataFolderLock first(data);
    ASSERT_TRUE(first.held());
    EXPECT_EQ(SavingState::PlayerNotice(), "");
    // is_empty throws for a path that does not exist, so this also shows that the lock made the
    // folder.
    EXPECT_TRUE(fs::is_empty(data)) << "the lock leaves no file";

    engine::LogCapture log;
    // The lock is on an open file of its own, so a second holder in this process stands for a
    // second game.
    DataFolderLock second(data);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(SavingState::PlayerNotice(), "Progress will not be saved: another game is using the data folder");
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr("this run saves nothing"));
    EXPECT_THAT(SavingState::Refusal(data / "any.binary").value_or(""), HasSubstr("saving is off for this run"));
}

TEST_F(DataFolderLockTest, TheLockGoesWithItsHolder) {
    const fs::path data = folder.path() / "data";
    { DataFolderLock first(data); }
    // The first lock was released at the end of its block, with no call needed.
    DataFolderLock next(data);
    EXPECT_TRUE(next.held());
    EXPECT_EQ(SavingState::PlayerNotice(), "");
}

TEST_F(DataFolderLockTest, AFolderThatIsAFileOrADanglingLinkTurnsSavingOffOnScreen) {
    const fs::path file = folder.Write("file", "not a folder");
    fs::create_symlink(folder.path() / "gone", folder.path() / "dangling");
    for (const fs::path& data : {file, folder.path() / "dangling"}) {
        // The notice of the round before would otherwise still stand.
        SavingState::Reset();
        engine::LogCapture log;
        DataFolderLock lock(data);
        EXPECT_FALSE(lock.held()) << data;
        EXPECT_EQ(SavingState::PlayerNotice(), "Progress will not be saved: the data folder is not a folder") << data;
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr(data.string()));
    }
    // symlink_status looks at the link itself, while exists follows it to its target.
    EXPECT_EQ(fs::symlink_status(folder.path() / "dangling").type(), fs::file_type::symlink);
    EXPECT_FALSE(fs::exists(folder.path() / "gone")) << "nothing is made where the link points";
}

TEST_F(DataFolderLockTest, TakingTheLockRemovesTheTemporariesKilledSavesLeftAndNothingElse) {
    const fs::path saves = folder.path() / "data/OstreldaData/BrontovexProgress";
    const fs::path leftovers[] = {
        folder.Write("data/OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary.123.0123456789abcdef.tmp", "x"),
        folder.Write("data/OstreldaData/SaveManager/Sound.binary.999999.fedcba9876543210.tmp", "x")};
    // Temporaries are told by name: a number and sixteen hex digits before .tmp. notes.tmp has
    // neither, and x.binary.12.short.tmp has the number but not the hex digits, so both stay.
    const fs::path kept[] = {folder.Write("data/OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary", "save"),
                             folder.Write("data/OstreldaData/BrontovexProgress/notes.tmp", "a player's file"),
                             folder.Write("data/OstreldaData/BrontovexProgress/x.binary.12.short.tmp", "not ours")};
    DataFolderLock lock(folder.path() / "data");
    ASSERT_TRUE(lock.held());
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::is_directory(saves));
}

}  // namespace
}  // namespace framework
