#include "platform/engine/scene/PathText.h"

#include <cstdio>

#include "platform/engine/scene/SceneDataError.h"

namespace engine {

namespace {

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

}  // namespace engine
