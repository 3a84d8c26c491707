/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "platform/engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include "platform/engine/core/Errors.h"

namespace engine {

TemporaryFolder::TemporaryFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X characters in place, so path_ is taken from pattern
    // only afterwards.
    if (!mkdtemp(pattern.data())) throw EngineError("cannot create a temporary folder under " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
