// The AI's per-frame costs: a brain's own dispatch (passes every frame, two actions and two
// decisions that do nothing), and grounded characters walking with the platformer controller,
// its ray casts included.
#include <benchmark/benchmark.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/framework/ai/AIActionDoNothing.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/PlatformerController.h"

namespace {

using namespace engine;

// Answers false with no false state: the brain stays, and asks again next pass.
class NeverDecision : public framework::AIDecision {
public:
    bool Decide() override { return false; }
};

void PerItem(benchmark::State& state, std::int64_t items) {
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BrainDispatch(benchmark::State& state) {
    Engine engine;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        GameObject& object = engine.CreateObject("Brain");
        auto& brain = object.AddComponent<framework::AIBrain>();
        auto& first = object.AddComponent<framework::AIActionDoNothing>();
        auto& second = object.AddComponent<framework::AIActionDoNothing>();
        auto& near = object.AddComponent<NeverDecision>();
        auto& far = object.AddComponent<NeverDecision>();
        brain.States.states = {{"Idle", {&first, &second}, {{&near, "", ""}, {&far, "", ""}}}};
    }
    engine.Tick(1.f / 60.f);
    engine.Tick(1.f / 60.f);
    for (auto _ : state) engine.frameLoop().RunUpdates();
    PerItem(state, count);
}
BENCHMARK(BM_BrainDispatch)->Arg(1'000);

void BM_GroundedWalkers(benchmark::State& state) {
    Engine engine;
    const auto count = state.range(0);
    GameObject& floor = engine.CreateObject("Floor");
    floor.set_layer(8);
    // As long as a collider may be (kMaxSize): from x -50 to 9,950, room for every walker to walk
    // for tens of thousands of frames.
    floor.transform().set_position({4'950.f, -0.5f, 0.f});
    auto& box = floor.AddComponent<BoxCollider2D>();
    box.size = {kMaxSize, 1.f};
    box.OnValidate();
    for (std::int64_t i = 0; i < count; ++i) {
        GameObject& walker = engine.CreateObject("Walker");
        walker.set_layer(13);
        walker.transform().set_position({static_cast<float>(i) * 3.f, 0.5f, 0.f});
        walker.AddComponent<BoxCollider2D>();
        walker.AddComponent<framework::PlatformerController>();
        walker.AddComponent<framework::Character>();
        walker.AddComponent<framework::CharacterHorizontalMovement>().SetHorizontalMove(1.f);
    }
    for (int i = 0; i < 5; ++i) engine.Tick(1.f / 60.f);
    for (auto _ : state) engine.Tick(1.f / 60.f);
    PerItem(state, count);
}
BENCHMARK(BM_GroundedWalkers)->Arg(1'000);

}  // namespace
