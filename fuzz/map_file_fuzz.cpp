// Arbitrary text as a Tiled map, placed by a scene in a copy of the game's assets (whose maps'
// tilesets, pictures and prefabs the input may name). Loading must end in the scene being made,
// or in a SceneDataError; a scene that loads then runs a few frames. Anything else escaping
// (another exception, a sanitizer report, a physics-library assertion) is a finding.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"

namespace {

constexpr int kFramesRun = 3;
constexpr float kFrameSeconds = 1.f / 60.f;

// The assets copied once per fuzzing process, tmpfs where there is one; the input is written as
// maps/input.tmj among them.
const std::filesystem::path& AssetsCopy() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto root = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                          ("brontovex-map-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy(BRONTOVEX_ASSETS_SOURCE, root / "assets", std::filesystem::copy_options::recursive);
        std::ofstream(root / "assets/fuzz-scene.json")
            << R"({ "scene": "Fuzz", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/input.tmj" } } ] } ] })";
        return root / "assets";
    }();
    return folder;
}

engine::EngineOptions FreshEngineOptions() {
    static const std::shared_ptr<engine::ComponentRegistry> registry = [] {
        engine::Engine first;
        brontovex::RegisterAllTypes(first.registry());
        return first.sharedRegistry();
    }();
    return engine::EngineOptions{.assetsRoot = AssetsCopy(), .registry = registry};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(AssetsCopy() / "maps/input.tmj", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    engine::Engine engine(FreshEngineOptions());
    try {
        engine.scenes().LoadSceneFile(AssetsCopy() / "fuzz-scene.json");
    } catch (const engine::SceneDataError&) {
        return 0;
    }
    for (int i = 0; i < kFramesRun; ++i) engine.Tick(kFrameSeconds);
    return 0;
}
