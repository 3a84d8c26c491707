// Arbitrary text as the external tileset of a small map, which a scene places in a copy of the
// game's assets (whose pictures the input may name). Loading must end in the scene being made or
// in a SceneDataError; a scene that loads runs a few frames. Anything else escaping is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzAssets.h"
#include "platform/engine/core/Log.h"

namespace {

const std::filesystem::path& SceneFile() {
    static const std::filesystem::path scene = [] {
        const std::filesystem::path& assets = fuzzing::AssetsCopy();
        std::ofstream(assets / "maps/fuzz-map.tmj") << R"({ "orientation": "orthogonal", "tilewidth": 16, "tileheight": 16,
            "width": 4, "height": 2, "infinite": false,
            "layers": [ { "type": "tilelayer", "name": "Ground", "width": 4, "height": 2, "data": [0, 1, 2, 3, 4, 5, 6, 7] } ],
            "tilesets": [ { "firstgid": 1, "source": "input.tsj" } ] })";
        return fuzzing::SceneOfMap("maps/fuzz-map.tmj");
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
    fuzzing::WriteInput("maps/input.tsj", data, size);
    fuzzing::LoadAndRun(scene);
    return 0;
}
