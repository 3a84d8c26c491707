/*
 * Writes a temporary file, syncs and closes it, renames it over the target, then syncs the folder.
 * The order matters: the target's name must not point to the new data before that data is synced.
 * Failures up to the rename go through Abandon, which cleans up and throws; a folder failure
 * throws its own error, since the new content is then already in place.
 */
#include "progress/AtomicFileWriter.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "progress/SaveFileError.h"

namespace brontovex {

std::filesystem::path AtomicFileWriter::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appending to the name keeps the file in the same folder, as a rename cannot cross file
    // systems.
    temporary += ".tmp";
    return temporary;
}

void AtomicFileWriter::Write(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    const std::string temporary = TemporaryPath(path).string();
    // O_TRUNC discards whatever an interrupted save left under this name.
    const int descriptor = calls_.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) Abandon(path, temporary, -1, "cannot create " + temporary, errno);
    if (const int error = WriteAll(descriptor, bytes); error != 0)
        Abandon(path, temporary, descriptor, "cannot write " + temporary, error);
    if (calls_.Sync(descriptor) != 0) Abandon(path, temporary, descriptor, "cannot sync " + temporary, errno);
    // A failing close can be the first report of a failed write.
    if (calls_.Close(descriptor) != 0) Abandon(path, temporary, -1, "cannot close " + temporary, errno);
    if (calls_.Rename(temporary.c_str(), path.c_str()) != 0)
        Abandon(path, temporary, -1, "cannot rename " + temporary + " over the file", errno);
    SyncFolder(path);
}

int AtomicFileWriter::WriteAll(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls_.Write(descriptor, bytes.data(), bytes.size());
        // Interrupted before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // Without this, a write that makes no progress would loop forever.
        if (written == 0) return EIO;
        // A write may be partial: if 60 of 100 bytes go out, the next round offers the remaining
        // 40.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

void AtomicFileWriter::SyncFolder(const std::filesystem::path& path) {
    // A bare file name has no parent path, so its folder is the current one.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int descriptor = calls_.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int error = descriptor < 0 ? errno : 0;
    // Some file systems cannot sync a folder at all; that is no failure of the save.
    if (descriptor >= 0 && calls_.Sync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (descriptor >= 0) calls_.Close(descriptor);
    if (error != 0)
        throw SaveFileError(path, "the file was replaced, but syncing its folder failed: " + std::string(std::strerror(error)));
}

void AtomicFileWriter::Abandon(const std::filesystem::path& path, const std::string& temporary, int descriptor,
                               const std::string& step, int error) {
    // A descriptor of -1 means that the open failed or that close has already been called.
    if (descriptor >= 0) calls_.Close(descriptor);
    calls_.Unlink(temporary.c_str());
    throw SaveFileError(path, step + ": " + std::strerror(error) + "; the file is unchanged");
}

}  // namespace brontovex
