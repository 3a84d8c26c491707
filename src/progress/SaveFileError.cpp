/*
 * Builds the error text as path, colon and reason, and also keeps the two parts separately.
 */
#include "progress/SaveFileError.h"

namespace brontovex {

SaveFileError::SaveFileError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason), path_(path), reason_(reason) {}

}  // namespace brontovex
