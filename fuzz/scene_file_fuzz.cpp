// Arbitrary text as a scene file, and the same text as a prefab. Loading either must end in the
// scene or prefab being made, or in a SceneDataError; a scene that loads then runs a few frames,
// and a prefab that loads is copied into the scene and runs too. Anything else escaping (another
// exception, a sanitizer report, a physics-library assertion) is a finding.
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
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"

namespace {

constexpr int kFramesRun = 3;
constexpr float kFrameSeconds = 1.f / 60.f;

// One file per fuzzing process, rewritten for every input; tmpfs where there is one.
const std::filesystem::path& InputFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto folder = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                            ("brontovex-scene-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "input.json";
    }();
    return file;
}

// Every type registered once for the process; each input still gets an engine of its own.
engine::EngineOptions FreshEngineOptions() {
    static const std::shared_ptr<engine::ComponentRegistry> registry = [] {
        engine::Engine first;
        brontovex::RegisterAllTypes(first.registry());
        return first.sharedRegistry();
    }();
    return engine::EngineOptions{.registry = registry};
}

void RunFrames(engine::Engine& engine) {
    for (int i = 0; i < kFramesRun; ++i) engine.Tick(kFrameSeconds);
}

void LoadAsScene(const std::filesystem::path& file) {
    engine::Engine engine(FreshEngineOptions());
    try {
        engine.scenes().LoadSceneFile(file);
    } catch (const engine::SceneDataError&) {
        return;
    }
    RunFrames(engine);
}

void LoadAsPrefab(const std::filesystem::path& file) {
    engine::Engine engine(FreshEngineOptions());
    engine::GameObject* prefab = nullptr;
    try {
        prefab = &engine.assets().LoadPrefab(file);
    } catch (const engine::SceneDataError&) {
        return;
    }
    engine.Instantiate(*prefab, engine::Vector3{0.f, 0.f, 0.f});
    RunFrames(engine);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = InputFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    LoadAsScene(file);
    LoadAsPrefab(file);
    return 0;
}
