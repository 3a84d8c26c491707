/*
 * Decides what becomes of a save file that could not be used, and logs it. HandleAndLog goes by
 * the error's kind: undecodable content is moved aside through MoveAsideAndLog and SetAside, while
 * with any other kind the file stays where it is.
 */
#include "platform/framework/save/CorruptSaveFile.h"

#include <ctime>

#include "platform/engine/core/Log.h"

namespace framework {

namespace {

std::string TimeStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path CorruptSaveFile::SetAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
    const std::string stem = file.string() + ".corrupt-" + TimeStamp(now);
    std::filesystem::path target = stem;
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-2".
    // The test is needed because rename would replace an existing file.
    for (int n = 2; std::filesystem::exists(target); ++n) target = stem + "-" + std::to_string(n);
    std::filesystem::rename(file, target);
    return target;
}

void CorruptSaveFile::MoveAsideAndLog(const std::string& logPrefix, const std::filesystem::path& file, const std::string& reason) {
    std::string line = logPrefix + file.string() + " cannot be read (" + reason + ")";
    try {
        // If SetAside throws, nothing has been appended yet, so the line gets exactly one of the
        // two endings.
        line += "; it was moved to " + SetAside(file).string() + " and play goes on without it";
    } catch (const std::filesystem::filesystem_error& e) {
        line += std::string("; it could not be moved aside (") + e.what() + ") and play goes on without it";
    }
    engine::Log::Error(line);
}

void CorruptSaveFile::HandleAndLog(const std::string& logPrefix, const SaveFileError& error) {
    if (error.kind() == SaveFileError::Kind::kUndecodable) return MoveAsideAndLog(logPrefix, error.path(), error.reason());
    engine::Log::Error(logPrefix + error.path().string() + " cannot be read (" + error.reason() +
                       "); it is left as it is, and play goes on without saving over it until it reads again");
}

}  // namespace framework
