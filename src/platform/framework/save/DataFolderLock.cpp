/*
 * Holds an exclusive flock on the data folder from construction to destruction. Lock creates,
 * opens and locks the folder and only then clears leftover temporaries, since before that another
 * game might still be writing them. When the folder cannot be used, opened or locked, SaveNothing
 * turns saving off and supplies the -1 that means no lock is held.
 */
#include "platform/framework/save/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/framework/save/SavingState.h"

namespace framework {

namespace {

int SaveNothing(const std::string& shown, const std::string& logLine) {
    engine::Log::Error("[DataFolderLock] " + logLine + "; this run saves nothing");
    SavingState::TurnOff(shown);
    return -1;
}

// A descriptor holding the folder's lock, or -1 when saving is off.
int Lock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error))
        return SaveNothing("the data folder is not a folder", "the data folder " + folder.string() + " cannot be used (" +
                                                                  (error ? error.message() : std::string("not a folder")) + ")");
    // The folder itself is locked, so the lock leaves nothing in it.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return SaveNothing("the data folder cannot be locked", "cannot open " + folder.string() + ": " + std::strerror(errno));
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for the
    // other game to end.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may overwrite errno.
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK)
            return SaveNothing("another game is using the data folder", "another game holds the lock of " + folder.string());
        return SaveNothing("the data folder cannot be locked", "cannot lock " + folder.string() + ": " + std::strerror(reason));
    }
    // No other game writes here now: every temporary left is a leftover.
    for (const std::filesystem::path& leftover : AtomicFileWriter::TemporariesUnder(folder)) {
        // A leftover that cannot be removed is passed over and does not turn saving off.
        std::filesystem::remove(leftover, error);
        if (!error) engine::Log::Info("[DataFolderLock] removed the leftover temporary " + leftover.string());
    }
    // The descriptor stays open on purpose: the lock lasts as long as it does, and the
    // destructor's close releases it.
    return descriptor;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : descriptor_(Lock(folder)) {}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace framework
