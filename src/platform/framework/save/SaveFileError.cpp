/*
 * Joins path and reason into what(), and keeps each separately for callers wording their own
 * message.
 */
#include "platform/framework/save/SaveFileError.h"

namespace framework {

SaveFileError::SaveFileError(const std::filesystem::path& path, const std::string& reason, Kind kind)
    : std::runtime_error(path.string() + ": " + reason), path_(path), reason_(reason), kind_(kind) {}

}  // namespace framework
