#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A text or path as messages show it: control characters (a NUL among them) written as \xNN, so a
// name is never cut off or garbled on the way to a terminal or log.
std::string PrintableText(std::string_view text);
std::string PrintablePath(const std::filesystem::path& path);

// Refuses, with a FieldError saying why, an asset path a file may not name: an empty one, or one
// holding a control character.
void CheckAssetPathText(const std::string& path);

// Whether `file`, after following links, lies under `root`.
bool IsInsideFolder(const std::filesystem::path& root, const std::filesystem::path& file);

// `relative` (a path a file names, relative to the folder `base`) as a path inside `root`.
// Refuses, with a FieldError, an absolute path and one that leads out of `root` (through "..",
// or a link pointing elsewhere) and one whose links cannot be followed (a loop): files under the
// assets folder name only files under it.
std::filesystem::path ResolveInsideFolder(const std::filesystem::path& root, const std::filesystem::path& base,
                                          const std::string& relative);

}  // namespace engine
