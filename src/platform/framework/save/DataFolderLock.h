#pragma once

#include <filesystem>

namespace framework {

// The data folder held for one running game. Two games saving into one folder would overwrite
// each other's progress, so the first holds an exclusive lock on the folder for as long as it
// runs and a second plays without saving. The lock is the system's (flock on the folder itself),
// so it leaves no file behind, goes with the process however it ends and never outlives it.
class DataFolderLock {
public:
    // Creates the folder when it is missing and takes its lock. Saving is turned off for the run
    // (SavingState, with an error in the log) when the folder cannot be used, being a regular
    // file or a dangling link, or when another game holds the lock. Once the lock is held, the
    // temporaries of saves a killed game left under the folder are removed.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace framework
