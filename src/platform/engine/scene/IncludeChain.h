#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The prefabs, maps and AI graphs being loaded, outermost first: each load holds an Entry for its
// file while it builds, and a file asked for again before its Entry ends includes itself, directly
// or through others. Main thread only, like all loading.
class IncludeChain {
public:
    class Entry {
    public:
        // A SceneDataError naming the cycle ("a.json -> b.json -> a.json", paths under the
        // assets folder `assetsRoot` shown relative to it) when `file` is being loaded already.
        Entry(const std::filesystem::path& file, const std::filesystem::path& assetsRoot);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };

private:
    static inline std::vector<std::filesystem::path> files_;
};

}  // namespace engine
