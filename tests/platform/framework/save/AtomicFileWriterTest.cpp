/*
 * Checks that AtomicFileWriter replaces a file completely or leaves it as it was, and that it
 * cleans up its temporary files. The writer reaches the system through FileCalls, so tests pass in
 * subclasses that make one step fail or record what is opened, while the other calls still act on
 * real files in a temporary folder. The parameterised tests cover the steps up to the rename; a
 * failed folder sync comes after it and has its own test, because the new content is then already
 * in place.
 */
#include "platform/framework/save/AtomicFileWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/save/SaveFileError.h"
#include "platform/serialization/TestFiles.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// WriteNothing stands for a write that returns 0 without an error. Sync and FolderSync go through
// the same call and are told apart by the kind of descriptor.
enum class Step { Open, Write, WriteNothing, Sync, Close, Rename, FolderSync };

// The system calls, with one step failing: writes fail once `allowed` bytes have gone through,
// as on a full disk; the other steps fail outright with `error`.
class FailingCalls : public FileCalls {
public:
    FailingCalls(Step step, int error) : step_(step), error_(error) {}

    int Open(const char* path, int flags, mode_t mode) override {
        // Opening the folder is let through, so this step fails only the creation of the file.
        if (step_ == Step::Open && !(flags & O_DIRECTORY)) return Fail();
        return FileCalls::Open(path, flags, mode);
    }
    ssize_t Write(int descriptor, const void* data, std::size_t size) override {
        // No errno is set here. A writer that simply retried until all bytes were gone would loop
        // forever on this result.
        if (step_ == Step::WriteNothing) return 0;
        if (step_ != Step::Write) return FileCalls::Write(descriptor, data, size);
        if (written_ >= kAllowed) return Fail();
        // With 64 bytes to write, the first call is cut to 10 and succeeds, and the next call
        // fails. The writer thus meets a short write first and has to carry on with the rest
        // before it sees the error.
        const ssize_t done = FileCalls::Write(descriptor, data, std::min(size, kAllowed - written_));
        if (done > 0) written_ += static_cast<std::size_t>(done);
        return done;
    }
    int Sync(int descriptor) override {
        const bool folder = IsFolder(descriptor);
        if ((step_ == Step::Sync && !folder) || (step_ == Step::FolderSync && folder)) return Fail();
        return FileCalls::Sync(descriptor);
    }
    int Close(int descriptor) override {
        // Really closes before reporting failure, so the test leaks no descriptor; Fail comes last
        // so that its errno is the one the writer reads.
        const int result = FileCalls::Close(descriptor);
        return step_ == Step::Close ? Fail() : result;
    }
    int Rename(const char* from, const char* to) override { return step_ == Step::Rename ? Fail() : FileCalls::Rename(from, to); }

private:
    static constexpr std::size_t kAllowed = 10;

    static bool IsFolder(int descriptor) {
        struct stat status {};
        // A descriptor that cannot be examined counts as a file.
        return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    }
    int Fail() const {
        errno = error_;
        return -1;
    }

    Step step_;
    int error_;
    std::size_t written_ = 0;
};

std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> bytes;
    for (char c : text) bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

// One failing step with the errno it gives and the words the resulting SaveFileError must contain.
struct Failure {
    std::string name;
    Step step;
    int error;
    std::string reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class AtomicFileWriterFailureTest : public ::testing::TestWithParam<Failure> {
protected:
    testing_support::TempFolder folder;
    fs::path file = folder.path() / "save.binary";
    // Longer than the 10 bytes FailingCalls lets through, so the write case really fails part way.
    std::string replacement = std::string(64, 'n');
};

TEST_P(AtomicFileWriterFailureTest, LeavesThePreviousFileByteForByteAndNoTemporaryFile) {
    const Failure& failure = GetParam();
    // The length is given because the text holds a null byte: 8 + 1 + 7 = 16. Without it the
    // string would end after "previous".
    const std::string previous("previous\0content", 16);
    folder.Write("save.binary", previous);
    FailingCalls calls(failure.step, failure.error);
    try {
        AtomicFileWriter(calls).Write(file, Bytes(replacement));
        FAIL() << "written";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.path(), file);
        EXPECT_NE(e.reason().find(failure.reason), std::string::npos) << e.what();
        EXPECT_NE(e.reason().find("the file is unchanged"), std::string::npos) << e.what();
    }
    EXPECT_EQ(nrbf::testing::ReadText(file), previous);
    // The one entry left is the save itself, so the temporary is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_P(AtomicFileWriterFailureTest, LeavesNoFileWhereThereWasNone) {
    FailingCalls calls(GetParam().step, GetParam().error);
    EXPECT_THROW(AtomicFileWriter(calls).Write(file, Bytes(replacement)), SaveFileError);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// FolderSync is left out because both tests expect the old state to remain, which no longer holds
// once the rename is done.
INSTANTIATE_TEST_SUITE_P(Steps, AtomicFileWriterFailureTest,
                         ::testing::Values(Failure{"CreateDenied", Step::Open, EACCES, "cannot create"},
                                           Failure{"DiskFullPartWay", Step::Write, ENOSPC, "cannot write"},
                                           Failure{"WriteTakesNothing", Step::WriteNothing, 0, "cannot write"},
                                           Failure{"SyncFails", Step::Sync, EIO, "cannot sync"},
                                           Failure{"CloseFails", Step::Close, EIO, "cannot close"},
                                           Failure{"RenameFails", Step::Rename, EXDEV, "cannot rename"}),
                         [](const auto& info) { return info.param.name; });

TEST(AtomicFileWriterTest, NamesTheSystemsReasonForTheStepThatFailed) {
    testing_support::TempFolder folder;
    FailingCalls calls(Step::Write, ENOSPC);
    try {
        AtomicFileWriter(calls).Write(folder.path() / "save.binary", Bytes(std::string(64, 'x')));
        FAIL() << "written";
    } catch (const SaveFileError& e) {
        // The part between the process id and ".tmp" differs from write to write, so the test pins
        // down only the start and the end of the message.
        const std::string temporary = (folder.path() / "save.binary.").string() + std::to_string(getpid()) + ".";
        EXPECT_TRUE(e.reason().starts_with("cannot write " + temporary)) << e.reason();
        EXPECT_TRUE(e.reason().ends_with(std::string(".tmp: ") + std::strerror(ENOSPC) + "; the file is unchanged")) << e.reason();
    }
}

// The system calls, noting the path and flags of each file opened.
class OpenRecordingCalls : public FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        // Folder opens are skipped, leaving one entry per write: its temporary file.
        if (!(flags & O_DIRECTORY)) opened.emplace_back(path, flags);
        return FileCalls::Open(path, flags, mode);
    }
    std::vector<std::pair<std::string, int>> opened;
};

TEST(AtomicFileWriterTest, EachWriteCreatesATemporaryOfItsOwnExclusively) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path() / "save.binary";
    OpenRecordingCalls calls;
    AtomicFileWriter(calls).Write(file, Bytes("one"));
    AtomicFileWriter(calls).Write(file, Bytes("two"));
    ASSERT_EQ(calls.opened.size(), 2u);
    // Same process and same target, so the names must differ in more than the process id.
    EXPECT_NE(calls.opened[0].first, calls.opened[1].first);
    for (const auto& [path, flags] : calls.opened) {
        EXPECT_TRUE(path.starts_with(file.string() + "." + std::to_string(getpid()) + ".")) << path;
        // Together these flags make the open fail if the name already exists, so a writer cannot
        // take over another's temporary.
        EXPECT_EQ(flags & (O_CREAT | O_EXCL), O_CREAT | O_EXCL) << path;
    }
    EXPECT_EQ(nrbf::testing::ReadText(file), "two");
}

TEST(AtomicFileWriterTest, RemovesTheTemporariesOfItsFileLeftByGoneWritersAndNothingElse) {
    // Above the largest process id Linux gives, so never a running process.
    const std::string gone = "4194305";
    // The parent process stands in for another writer that is still alive.
    const std::string running = std::to_string(getppid());
    const std::string self = std::to_string(getpid());
    struct Entry {
        std::string name;
        bool kept;
    };
    // A leftover goes only if it has this file's name, a process id that is gone or the writer's
    // own, and exactly 16 hex digits before ".tmp". The near misses each break one part: another
    // file name, a "g" among the digits, 15 digits, a doubled dot, or no id at all.
    const std::vector<Entry> entries = {
        {"save.binary." + gone + ".0123456789abcdef.tmp", false},
        {"save.binary." + self + ".fedcba9876543210.tmp", false},
        {"save.binary." + running + ".0123456789abcdef.tmp", true},  // may be being written now
        {"other.binary." + gone + ".0123456789abcdef.tmp", true},
        {"save.binary." + gone + ".0123456789abcdeg.tmp", true},
        {"save.binary." + gone + ".0123456789abcde.tmp", true},
        {"save.binary.." + gone + ".0123456789abcdef.tmp", true},
        {"save.binary.tmp", true},
        {"save.binary.corrupt-20260101-000000", true},
        {"notes.txt", true},
    };
    testing_support::TempFolder folder;
    const fs::path file = folder.Write("save.binary", "old");
    for (const Entry& entry : entries) folder.Write(entry.name, "left");
    AtomicFileWriter().Write(file, Bytes("new"));
    for (const Entry& entry : entries) EXPECT_EQ(fs::exists(folder.path() / entry.name), entry.kept) << entry.name;
    EXPECT_EQ(nrbf::testing::ReadText(file), "new");
    // Only the running process's temporary, at index 2, is still listed; keep the index in step
    // with the table.
    EXPECT_EQ(AtomicFileWriter::TemporariesOf(file), std::vector<fs::path>{folder.path() / entries[2].name});
}

TEST(AtomicFileWriterTest, ReplacesTheFileAndLeavesNothingElse) {
    testing_support::TempFolder folder;
    // Much longer than the new content, so any old bytes left behind it would show.
    const fs::path file = folder.Write("save.binary", std::string(100, 'o'));
    AtomicFileWriter().Write(file, Bytes("new"));
    EXPECT_EQ(nrbf::testing::ReadText(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFileWriterTest, ReportsAFolderThatCannotBeSyncedAfterTheReplacement) {
    testing_support::TempFolder folder;
    const fs::path file = folder.Write("save.binary", "old");
    FailingCalls calls(Step::FolderSync, EIO);
    try {
        AtomicFileWriter(calls).Write(file, Bytes("new"));
        FAIL() << "no failure reported";
    } catch (const SaveFileError& e) {
        EXPECT_NE(e.reason().find("the file was replaced, but syncing its folder failed"), std::string::npos) << e.what();
    }
    // Unlike the earlier failures, this exception does not mean that the old content is still
    // there.
    EXPECT_EQ(nrbf::testing::ReadText(file), "new");
}

}  // namespace
}  // namespace framework
