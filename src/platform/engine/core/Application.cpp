/*
 * Works out where assets and saved data live, from environment variables, the running program's
 * own location and paths fixed at build time. Nothing is cached, so each call sees the present
 * environment and file system. LocateAsset ties the two asset roots together, and the stored
 * override is the only state here.
 */
#include "platform/engine/core/Application.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so callers go on to their next choice.
    return value && *value ? value : nullptr;
}

// PREFIX/share/brontovex/assets beside the running program, or nothing.
std::optional<std::filesystem::path> InstalledAssets() {
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown) return std::nullopt;
    // Going up twice drops the program's name and its folder: /opt/x/bin/brontovex gives
    // /opt/x/share/brontovex/assets.
    std::filesystem::path installed = program.parent_path().parent_path() / "share" / "brontovex" / "assets";
    if (!std::filesystem::is_directory(installed, unknown)) return std::nullopt;
    return installed;
}

}  // namespace

std::filesystem::path Application::assetsRoot() {
    if (const char* dir = Environment("BRONTOVEX_ASSETS_DIR")) return dir;
    if (auto installed = InstalledAssets()) return *installed;
    return BRONTOVEX_SOURCE_ASSETS_DIR;
}

std::filesystem::path Application::generatedAssetsRoot() {
    if (auto installed = InstalledAssets()) return *installed;
    return BRONTOVEX_GENERATED_ASSETS_DIR;
}

std::filesystem::path Application::LocateAsset(const std::filesystem::path& file) {
    std::error_code unreadable;
    if (std::filesystem::exists(file, unreadable)) return file;
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(assetsRoot().lexically_normal());
    // The comparison is on path text alone. With the root /a/assets, /a/assets/img/p.png gives
    // img/p.png and goes on, while /a/other/p.png gives ../other/p.png and is returned unchanged.
    if (relative.empty() || *relative.begin() == "..") return file;
    std::filesystem::path generated = generatedAssetsRoot() / relative;
    return std::filesystem::exists(generated, unreadable) ? generated : file;
}

std::filesystem::path Application::persistentDataPath() {
    if (!override_.empty()) return override_;
    if (const char* dir = Environment("BRONTOVEX_DATA_DIR")) return dir;
    if (const char* xdg = Environment("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "brontovex";
    if (const char* home = Environment("HOME")) return std::filesystem::path(home) / ".local" / "share" / "brontovex";
    return std::filesystem::current_path() / "brontovex-data";
}

void Application::SetPersistentDataPath(std::filesystem::path path) { override_ = std::move(path); }
void Application::ClearPersistentDataPathOverride() { override_.clear(); }

}  // namespace engine
