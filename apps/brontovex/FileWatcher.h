#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace brontovex {

// Notices when any of a set of files changes: its modification time or size differs from when it
// was last looked at, or it appeared or went away. Looking costs one status call per file, so a
// caller polls it now and then rather than every frame.
class FileWatcher {
public:
    // Starts watching exactly these files, as they are now.
    void Watch(const std::set<std::filesystem::path>& files);
    // True when a watched file differs from the last look; the new state becomes the last look.
    bool Changed();
    const std::set<std::filesystem::path>& files() const { return files_; }

private:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> Look(const std::filesystem::path& file);

    std::set<std::filesystem::path> files_;
    std::map<std::filesystem::path, std::optional<Stamp>> stamps_;
};

}  // namespace brontovex
