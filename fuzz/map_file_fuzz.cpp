// Arbitrary text as a Tiled map, placed by a scene in a copy of the game's assets (whose maps'
// tilesets, pictures and prefabs the input may name). Loading must end in the scene being made,
// or in a SceneDataError; a scene that loads then runs a few frames. Anything else escaping
// (another exception, a sanitizer report, a physics-library assertion) is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzAssets.h"
#include "platform/engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path scene = fuzzing::SceneOfMap("maps/input.tmj");
    fuzzing::WriteInput("maps/input.tmj", data, size);
    fuzzing::LoadAndRun(scene);
    return 0;
}
