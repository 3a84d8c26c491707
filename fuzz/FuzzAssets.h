#pragma once

// What the fuzz targets that load level data share: a private copy of the game's assets, made
// once per fuzzing process (on tmpfs where there is one), and engines made fresh for each input
// over one registry of the game's types.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"

namespace fuzzing {

inline const std::filesystem::path& AssetsCopy() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto root = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                          ("brontovex-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy(BRONTOVEX_ASSETS_SOURCE, root / "assets", std::filesystem::copy_options::recursive);
        return root / "assets";
    }();
    return folder;
}

// Replaces `relative` in the assets copy with the input.
inline void WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(AssetsCopy() / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

inline engine::EngineOptions FreshEngineOptions() {
    static const std::shared_ptr<engine::ComponentRegistry> registry = [] {
        engine::Engine first;
        brontovex::RegisterAllTypes(first.registry());
        return first.sharedRegistry();
    }();
    return engine::EngineOptions{.assetsRoot = AssetsCopy(), .registry = registry};
}

// Writes, in the assets copy, a scene placing the map `mapRelative` and returns its file.
inline std::filesystem::path SceneOfMap(const std::string& mapRelative) {
    const std::filesystem::path scene = AssetsCopy() / "fuzz-scene.json";
    std::ofstream(scene)
        << R"({ "scene": "Fuzz", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": ")" << mapRelative
        << R"(" } } ] } ] })";
    return scene;
}

// Loads the scene file in a fresh engine and, when it loads, runs a few frames. A SceneDataError
// is the refusal expected of bad input; anything else escapes to the fuzzer.
inline void LoadAndRun(const std::filesystem::path& scene) {
    constexpr int kFramesRun = 3;
    constexpr float kFrameSeconds = 1.f / 60.f;
    engine::Engine engine(FreshEngineOptions());
    try {
        engine.scenes().LoadSceneFile(scene);
    } catch (const engine::SceneDataError&) {
        return;
    }
    for (int i = 0; i < kFramesRun; ++i) engine.Tick(kFrameSeconds);
}

}  // namespace fuzzing
