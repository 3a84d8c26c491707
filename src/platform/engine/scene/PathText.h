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

}  // namespace engine
