// Arbitrary text as a Tiled map, placed by a scene in a copy of the game's assets (whose maps'
// tilesets, pictures and prefabs the input may name). Loading must end in the scene being made,
// or in a SceneDataError; a scene that loads then runs a few frames. Anything else escaping
// (another exception, a sanitizer report, a physics-library assertion) is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzAssets.h"
#include "platform/engine/core/Log.h"

namespace {

const std::filesystem::path& SceneFile() {
    static const std::filesystem::path scene = [] {
        const std::filesystem::path& assets = fuzzing::AssetsCopy();
        std::ofstream(assets / "fuzz-scene.json")
            << R"({ "scene": "Fuzz", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/input.tmj" } } ] } ] })";
        return assets / "fuzz-scene.json";
    }();
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& scene = SceneFile();
    fuzzing::WriteInput("maps/input.tmj", data, size);
    fuzzing::LoadAndRun(scene);
    return 0;
}
