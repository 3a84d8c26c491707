#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/framework/save/SaveFileError.h"

namespace framework {

// Keeps a save file that cannot be read: it is moved beside itself under a new name, so that
// nothing is lost and the next save does not overwrite it.
class CorruptSaveFile {
public:
    // Renames `file` to "<file>.corrupt-<UTC time stamp>" (with "-2", "-3", ... when that name is
    // taken) and returns the new path. Throws std::filesystem::filesystem_error when it cannot.
    static std::filesystem::path SetAside(const std::filesystem::path& file,
                                          std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    // SetAside, then the error line naming the file, the reason and where it went (or why it
    // could not be moved).
    static void MoveAsideAndLog(const std::string& logPrefix, const std::filesystem::path& file, const std::string& reason);
    // What a load does with the SaveFileError of a file it could not use: a file read whole that
    // does not decode is moved aside (MoveAsideAndLog); one that could not be read is left where it
    // is (SaveLoadManager holds its saves), and the log says so.
    static void HandleAndLog(const std::string& logPrefix, const SaveFileError& error);
};

}  // namespace framework
