/*
 * Compares each file's present time and size with those remembered; a file that cannot be read has
 * an empty stamp, so appearing and vanishing count as changes too.
 */
#include "FileWatcher.h"

namespace brontovex {

void FileWatcher::Watch(const std::set<std::filesystem::path>& files) {
    files_ = files;
    stamps_.clear();
    for (const std::filesystem::path& file : files_) stamps_[file] = Look(file);
}

bool FileWatcher::Changed() {
    bool changed = false;
    // Goes on after the first difference, so that files edited together are reported once, not
    // over several calls.
    for (auto& [file, stamp] : stamps_) {
        std::optional<Stamp> now = Look(file);
        if (now != stamp) {
            changed = true;
            stamp = now;
        }
    }
    return changed;
}

std::optional<FileWatcher::Stamp> FileWatcher::Look(const std::filesystem::path& file) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return Stamp{modified, size};
}

}  // namespace brontovex
