// The renderer on a level view (bench/scenes/level_view.json): two tile layers, two parallax
// layers, 200 half-transparent-edged 32x32 sprites, the hero and two HUD lines, at 480x270.
//
// BM_LevelViewFrame draws one frame of it; BM_LevelViewTickAndRender is a frame of headless play:
// the input set, one 60 Hz engine tick and the frame drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/scene/SceneManager.h"

namespace {

const std::filesystem::path kScene = std::filesystem::path(BRONTOVEX_BENCH_DIR) / "scenes" / "level_view.json";

struct LevelView {
    LevelView() {
        brontovex::RegisterAllTypes(engine.registry());
        engine::Input::Reset();
        engine.scenes().LoadSceneFile(kScene);
        // The first frame runs Awake and Start and loads the pictures.
        engine.Tick(1.f / 60.f);
        renderer.Render(engine, frame);
    }

    engine::Engine engine{engine::EngineOptions{1}};
    engine::Renderer renderer{engine.assetsRoot()};
    engine::Image frame{engine::Renderer::kWidth, engine::Renderer::kHeight};
};

void BM_LevelViewFrame(benchmark::State& state) {
    LevelView view;
    for (auto _ : state) {
        view.renderer.Render(view.engine, view.frame);
        benchmark::DoNotOptimize(view.frame.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelViewFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelViewTickAndRender(benchmark::State& state) {
    LevelView view;
    engine::InputFrame input;
    long frame = 0;
    for (auto _ : state) {
        // The hero walks to and fro, so the physics and the abilities have work.
        input.SetAxis(engine::InputAxis::MoveX, (frame++ / 120) % 2 == 0 ? 1.f : -1.f);
        engine::Input::SetFrame(input);
        view.engine.Tick(1.f / 60.f);
        engine::Input::EndFrame();
        view.renderer.Render(view.engine, view.frame);
        benchmark::DoNotOptimize(view.frame.pixels().data());
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelViewTickAndRender)->Unit(benchmark::kMicrosecond);

}  // namespace
