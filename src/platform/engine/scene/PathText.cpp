/*
 * Turns paths into printable text and confines the paths that data files name to a root folder.
 * Resolving checks the text first, then joins it to the base folder, follows links in both root
 * and result, and compares the two. Failures while resolving become FieldErrors with the offending
 * text escaped.
 */
#include "platform/engine/scene/PathText.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/scene/SceneDataError.h"

namespace engine {

namespace {

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (!IsControl(c)) {
            shown += c;
            continue;
        }
        // Room for a backslash, "x", two hex digits and the terminator; a newline becomes \x0a.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        shown += escaped;
    }
    return shown;
}

std::string PrintablePath(const std::filesystem::path& path) { return PrintableText(path.string()); }

void CheckAssetPathText(const std::string& path) {
    if (path.empty()) throw FieldError("an asset path must not be empty");
    for (std::size_t i = 0; i < path.size(); ++i)
        if (IsControl(path[i]))
            throw FieldError("the asset path '" + PrintableText(path) + "' holds a control character at position " + std::to_string(i));
}

namespace {

// The real path, links followed, of a path that may not exist yet; empty when it cannot be followed.
std::filesystem::path RealPath(const std::filesystem::path& path, std::error_code& unreadable) {
    std::filesystem::path real = std::filesystem::weakly_canonical(path, unreadable);
    // A trailing slash leaves an empty last element, which would keep a root "assets/" from
    // matching the files under it.
    if (!unreadable && real.filename().empty()) real = real.parent_path();
    return real;
}

// Compares whole path elements, not characters, so "assets2/a.json" is not inside "assets"; the
// root itself counts as inside.
bool Contains(const std::filesystem::path& realRoot, const std::filesystem::path& realFile) {
    const auto [rootEnd, fileAt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end();
}

}  // namespace

bool IsInsideFolder(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::error_code unreadable;
    const std::filesystem::path realRoot = RealPath(root, unreadable);
    if (unreadable) return false;
    const std::filesystem::path realFile = RealPath(file, unreadable);
    return !unreadable && Contains(realRoot, realFile);
}

std::filesystem::path ResolveInsideFolder(const std::filesystem::path& root, const std::filesystem::path& base,
                                          const std::string& relative) {
    CheckAssetPathText(relative);
    const std::filesystem::path named(relative);
    // Joining such a path to the base could discard the base. On Windows "C:a.json" is not
    // absolute yet has a root name, hence both tests.
    if (named.is_absolute() || named.has_root_name()) throw FieldError("the path '" + PrintableText(relative) + "' must be relative");
    std::filesystem::path resolved = (base / named).lexically_normal();
    std::error_code unreadable;
    const std::filesystem::path realRoot = RealPath(root, unreadable);
    if (unreadable) throw FieldError("the assets folder " + PrintablePath(root) + " cannot be followed: " + unreadable.message());
    const std::filesystem::path realFile = RealPath(resolved, unreadable);
    if (unreadable)
        throw FieldError("the path '" + PrintableText(relative) + "' cannot be followed (" + unreadable.message() +
                         "); a loop of links, perhaps");
    if (!Contains(realRoot, realFile)) throw FieldError("the path '" + PrintableText(relative) + "' leads out of the assets folder");
    // The joined path is returned with its links unresolved; the real path serves only for the
    // check.
    return resolved;
}

}  // namespace engine
