#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/save/FileCalls.h"

namespace framework {

// Replaces a file's content as one step: the bytes go to a temporary file beside it, which is
// synced and renamed over the file, and then the folder is synced. If any step fails, the file
// keeps its old content (or stays absent), the temporary file is removed, and a SaveFileError
// names the step and the system's reason. The folder must exist.
//
// A temporary is named <file>.<process id>.<16 hex digits>.tmp and created exclusively, so no two
// writers share one. A writer killed mid-write leaves its temporary behind; the next write of the
// same file removes the temporaries of that file whose process is gone, and nothing else.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(FileCalls& calls = FileCalls::System()) : calls_(calls) {}

    void Write(const std::filesystem::path& path, std::span<const std::byte> bytes);

    // The temporaries of `path` in its folder, whichever writer made them.
    static std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& path);
    // The temporaries of any file in `folder` and the folders below it (links not followed).
    static std::vector<std::filesystem::path> TemporariesUnder(const std::filesystem::path& folder);

private:
    // The process id in the name of a temporary of `path`, or nothing for any other name.
    static std::optional<pid_t> TemporaryOwner(const std::filesystem::path& path, const std::string& candidate);
    void RemoveStaleTemporaries(const std::filesystem::path& path);
    // A descriptor of a new temporary of `path`, whose name is put in `temporary`.
    int CreateTemporary(const std::filesystem::path& path, std::string& temporary);
    // 0, or the errno of the write that failed.
    int WriteAll(int descriptor, std::span<const std::byte> bytes);
    void SyncFolder(const std::filesystem::path& path);
    [[noreturn]] void Abandon(const std::filesystem::path& path, const std::string& temporary, int descriptor, const std::string& step,
                              int error);

    FileCalls& calls_;
};

}  // namespace framework
