/*
 * Keeps a stack of the files being loaded and throws when one is entered a second time. Files are
 * compared by canonical path, so two spellings of one file match. The stack is shared by all
 * loads, so entries must end in the reverse of the order they began.
 */
#include "platform/engine/scene/IncludeChain.h"

#include <algorithm>
#include <string>

#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneDataError.h"

namespace engine {

namespace {

std::filesystem::path Identity(const std::filesystem::path& file) {
    std::error_code unreadable;
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, unreadable);
    return unreadable ? file.lexically_normal() : real;
}

// Under the assets folder a file is shown by its path there, as level data names it.
std::string Shown(const std::filesystem::path& file, const std::filesystem::path& assetsRoot) {
    std::error_code unreadable;
    const std::filesystem::path root = std::filesystem::weakly_canonical(assetsRoot, unreadable);
    const std::filesystem::path relative = file.lexically_relative(root);
    // A relative path starting with ".." climbs out of the assets folder, so the full path is
    // shown instead.
    const bool inside = !unreadable && !relative.empty() && *relative.begin() != "..";
    return PrintablePath(inside ? relative : file);
}

}  // namespace

IncludeChain::Entry::Entry(const std::filesystem::path& file, const std::filesystem::path& assetsRoot) {
    const std::filesystem::path identity = Identity(file);
    const auto first = std::find(files_.begin(), files_.end(), identity);
    // With m, a and b loading, asking for a again gives "a -> b -> a"; m is not in the cycle.
    if (first != files_.end()) {
        std::string cycle;
        for (auto it = first; it != files_.end(); ++it) cycle += Shown(*it, assetsRoot) + " -> ";
        throw SceneDataError(PrintablePath(file) + ": includes itself: " + cycle + Shown(identity, assetsRoot));
    }
    // Pushed only after the check: a constructor that throws gets no destructor call, so nothing
    // would pop it.
    files_.push_back(identity);
}

IncludeChain::Entry::~Entry() { files_.pop_back(); }

}  // namespace engine
