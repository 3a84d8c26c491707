#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "progress/FileCalls.h"

namespace brontovex {

// Replaces a file's content as one step: the bytes go to a temporary file beside it, which is
// synced and renamed over the file, and then the folder is synced. If any step fails, the file
// keeps its old content (or stays absent), the temporary file is removed, and a SaveFileError
// names the step and the system's reason. The folder must exist.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(FileCalls& calls = FileCalls::System()) : calls_(calls) {}

    void Write(const std::filesystem::path& path, std::span<const std::byte> bytes);

    // Where the bytes go before the rename: the path with ".tmp" appended.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

private:
    // 0, or the errno of the write that failed.
    int WriteAll(int descriptor, std::span<const std::byte> bytes);
    void SyncFolder(const std::filesystem::path& path);
    [[noreturn]] void Abandon(const std::filesystem::path& path, const std::string& temporary, int descriptor,
                              const std::string& step, int error);

    FileCalls& calls_;
};

}  // namespace brontovex
