#include "platform/engine/core/Application.h"

#include <cstdlib>

namespace engine {

std::filesystem::path Application::persistentDataPath() {
    if (!override_.empty()) return override_;
    auto env = [](const char* name) -> const char* {
        const char* value = std::getenv(name);
        return value && *value ? value : nullptr;
    };
    if (const char* dir = env("BRONTOVEX_DATA_DIR")) return dir;
    if (const char* xdg = env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "brontovex";
    if (const char* home = env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "brontovex";
    return std::filesystem::current_path() / "brontovex-data";
}

void Application::SetPersistentDataPath(std::filesystem::path path) { override_ = std::move(path); }
void Application::ClearPersistentDataPathOverride() { override_.clear(); }

}  // namespace engine
