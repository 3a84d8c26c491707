// A frame of the first level as it is played: the demo replay's new game is played up to the
// moment level 1 has loaded, and from there each timed iteration is one 60 Hz frame of the whole
// level (the hero, the raptors and their brains, the arena fight, the triggers and the camera)
// and the frame drawn at 480x270. When the demo's level-1 part is over (the level-complete screen
// pauses the game) the run starts again from a fresh load, untimed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/TemporaryFolder.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/managers/GameManager.h"

namespace {

constexpr float kFrameTime = 1.f / 60.f;

std::vector<engine::InputFrame> DemoInput() {
    std::ifstream in(engine::Application::assetsRoot() / "replays" / "demo.replay.json");
    const nlohmann::json replay = nlohmann::json::parse(in);
    std::vector<engine::InputFrame> frames;
    for (const nlohmann::json& f : replay.at("frames")) {
        engine::InputFrame input;
        input.held = f.at(0).get<std::uint32_t>();
        for (int axis = 0; axis < engine::kInputAxisCount; ++axis)
            input.SetAxis(static_cast<engine::InputAxis>(axis), f.at(axis + 1).get<float>());
        frames.push_back(input);
    }
    return frames;
}

// One run of the demo, from the start screen to the first frame of level 1.
struct LevelRun {
    explicit LevelRun(const std::vector<engine::InputFrame>& input) : input_(input) {
        brontovex::RegisterAllTypes(engine.registry());
        engine::Input::Reset();
        engine.scenes().LoadSceneNow(engine.scenes().list().Names().front());
        while (engine.scenes().activeScene().name() != "BrontovexLevel1") {
            if (next_ == input_.size()) throw std::runtime_error("the demo never reaches BrontovexLevel1");
            Step();
        }
    }

    // Whether the demo still plays the level.
    bool Playing() {
        const framework::GameManager* game = framework::GameManager::Instance();
        return next_ < input_.size() && !(game && game->Paused());
    }
    void Step() {
        engine::Input::SetFrame(input_[next_++]);
        engine.Tick(kFrameTime);
        engine::Input::EndFrame();
    }

    engine::Engine engine{engine::EngineOptions{1}};
    engine::Renderer renderer{engine.assetsRoot()};
    engine::Image frame{engine::Renderer::kWidth, engine::Renderer::kHeight};

private:
    const std::vector<engine::InputFrame>& input_;
    std::size_t next_ = 0;
};

void BM_Level1Frame(benchmark::State& state) {
    const engine::TemporaryFolder data("brontovex-bench");
    const std::vector<engine::InputFrame> input = DemoInput();
    std::unique_ptr<LevelRun> run;
    auto fresh = [&] {
        run.reset();
        engine::Application::SetPersistentDataPath(data.path() / "data");
        std::filesystem::remove_all(data.path() / "data");
        run = std::make_unique<LevelRun>(input);
    };
    fresh();
    long runs = 1;
    for (auto _ : state) {
        if (!run->Playing()) {
            state.PauseTiming();
            fresh();
            ++runs;
            state.ResumeTiming();
        }
        run->Step();
        run->renderer.Render(run->engine, run->frame);
        benchmark::DoNotOptimize(run->frame.pixels().data());
    }
    state.counters["level_runs"] = static_cast<double>(runs);
    engine::Application::ClearPersistentDataPathOverride();
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
