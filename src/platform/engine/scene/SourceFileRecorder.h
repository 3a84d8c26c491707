#pragma once

#include <filesystem>
#include <set>

namespace engine {

// Gathers the level data files a load reads (scenes, prefabs, AI graphs: everything read through
// SceneLoader::ReadJsonFile), so that tools can watch exactly those. Recorders nest: a file read
// while several are open lands in each of them. Main thread only, like all loading.
class SourceFileRecorder {
public:
    SourceFileRecorder();
    ~SourceFileRecorder();
    SourceFileRecorder(const SourceFileRecorder&) = delete;
    SourceFileRecorder& operator=(const SourceFileRecorder&) = delete;

    // Adds the file, as an absolute normal path, to every open recorder; nothing when none is open.
    static void Record(const std::filesystem::path& file);
    static void Record(const std::set<std::filesystem::path>& files);

    const std::set<std::filesystem::path>& files() const { return files_; }

private:
    std::set<std::filesystem::path> files_;
    SourceFileRecorder* outer_;

    static inline SourceFileRecorder* innermost_ = nullptr;
};

}  // namespace engine
