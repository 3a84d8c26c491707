// The engine's per-frame costs: Update dispatch, routine resumption, event delivery, component
// look-up, trigger overlaps, a level of side-by-side colliders, and instantiating and destroying
// a prefab.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/NamedGameEvent.h"

namespace {

using namespace engine;

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

template <int N>
class Part : public Behaviour {
public:
    float value = static_cast<float>(N);
    Ref<GameObject> link;
    static void Reflect(auto& t) {
        t.Field("value", &Part::value);
        t.Field("link", &Part::link);
    }
};

void PerItem(benchmark::State& state, std::int64_t items) {
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdateDispatch(benchmark::State& state) {
    Engine engine;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) engine.CreateObject("T").AddComponent<Ticker>();
    engine.Tick(1.f / 60.f);
    for (auto _ : state) engine.frameLoop().RunUpdates();
    PerItem(state, count);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10'000)->Arg(100'000);

class Waiter : public Behaviour {
public:
    Routine Loop() {
        for (;;) co_await NextFrame{};
    }
};

void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        auto& waiter = engine.CreateObject("W").AddComponent<Waiter>();
        waiter.StartCoroutine(waiter.Loop());
    }
    std::int64_t frame = 1;
    for (auto _ : state) engine.routines().ResumeDue(frame++, 1.f / 60.f);
    PerItem(state, count);
}
BENCHMARK(BM_RoutineResume)->Arg(10'000);

struct Listener : framework::EventListener<framework::NamedGameEvent> {
    int heard = 0;
    void OnEvent(const framework::NamedGameEvent&) override { benchmark::DoNotOptimize(++heard); }
};

void BM_EventDelivery(benchmark::State& state) {
    const auto count = state.range(0);
    std::vector<std::unique_ptr<Listener>> listeners;
    for (std::int64_t i = 0; i < count; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        framework::EventBus::AddListener<framework::NamedGameEvent>(listeners.back().get());
    }
    const framework::NamedGameEvent event{"Save"};
    for (auto _ : state) framework::EventBus::Trigger(event);
    for (auto& l : listeners) framework::EventBus::RemoveListener<framework::NamedGameEvent>(l.get());
    PerItem(state, count);
}
BENCHMARK(BM_EventDelivery)->Arg(1'000);

void BM_GetComponentOfEight(benchmark::State& state) {
    Engine engine;
    GameObject& object = engine.CreateObject("Eight");
    object.AddComponent<Part<1>>();
    object.AddComponent<Part<2>>();
    object.AddComponent<Part<3>>();
    object.AddComponent<Part<4>>();
    object.AddComponent<Part<5>>();
    object.AddComponent<Part<6>>();
    object.AddComponent<Rigidbody2D>();
    object.AddComponent<BoxCollider2D>();
    for (auto _ : state) {
        // The last one, through its base class: the slowest look-up on this object.
        benchmark::DoNotOptimize(object.GetComponent<Collider2D>());
    }
}
BENCHMARK(BM_GetComponentOfEight);

// 1,000 kinematic bodies moved by code every frame among `triggers` triggers; the argument is
// the distance each body moves per frame in hundredths of a unit (10 = 6 units/s at 60 frames/s,
// a running hero; 50 = 30 units/s).
void MoveBodiesAmongTriggers(benchmark::State& state, int triggers) {
    const float step = static_cast<float>(state.range(0)) / 100.f;
    Engine engine;
    std::vector<Transform*> movers;
    for (int i = 0; i < triggers; ++i) {
        GameObject& trigger = engine.CreateObject("Trigger");
        // NOLINTNEXTLINE(bugprone-integer-division): the row of a grid, remainder dropped on purpose
        trigger.transform().set_position({static_cast<float>(i % 20) * 10.f, static_cast<float>(i / 20) * 10.f, 0.f});
        auto& box = trigger.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {4.f, 4.f};
        box.OnValidate();
    }
    for (int i = 0; i < 1000; ++i) {
        GameObject& body = engine.CreateObject("Body");
        // NOLINTNEXTLINE(bugprone-integer-division): the row of a grid, remainder dropped on purpose
        body.transform().set_position({static_cast<float>(i % 50) * 4.f, static_cast<float>(i / 50) * 5.f, 0.f});
        auto& rb = body.AddComponent<Rigidbody2D>();
        rb.bodyType = RigidbodyType2D::Kinematic;
        rb.OnValidate();
        body.AddComponent<CircleCollider2D>();
        movers.push_back(&body.transform());
    }
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over eight units, through the triggers' edges.
        const float dx = (frame++ / static_cast<int>(8.f / step)) % 2 == 0 ? step : -step;
        for (Transform* t : movers) t->set_position(t->position() + Vector3{dx, 0.f, 0.f});
        engine.physics().Step(1.f / 60.f);
    }
    state.counters["overlapping_pairs"] = static_cast<double>(engine.physics().OverlapCount());
}
void BM_TriggerOverlaps(benchmark::State& state) { MoveBodiesAmongTriggers(state, 200); }
BENCHMARK(BM_TriggerOverlaps)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
// The same bodies with no trigger at all: what Box2D's upkeep of the moved bodies costs alone,
// the floor under BM_TriggerOverlaps.
void BM_MovedBodiesWithoutTriggers(benchmark::State& state) { MoveBodiesAmongTriggers(state, 0); }
BENCHMARK(BM_MovedBodiesWithoutTriggers)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// A level of static colliders laid side by side (a row of 1×1 tiles, as a tile layer gives):
// making them and the first physics step, where Box2D pairs every new proxy. The cost per
// collider stays flat when the work grows linearly with their number.
void BM_SideBySideColliders(benchmark::State& state) {
    const auto count = state.range(0);
    for (auto _ : state) {
        Engine engine;
        for (std::int64_t i = 0; i < count; ++i) {
            GameObject& tile = engine.CreateObject("Tile");
            // NOLINTNEXTLINE(bugprone-integer-division): the row of a grid, remainder dropped on purpose
            tile.transform().set_position({static_cast<float>(i % 1000), static_cast<float>(i / 1000) * 4.f, 0.f});
            tile.AddComponent<BoxCollider2D>();
        }
        engine.Tick(1.f / 60.f);
        state.counters["broad_phase_pairs"] = static_cast<double>(engine.physics().BroadPhasePairs());
    }
    PerItem(state, count);
}
BENCHMARK(BM_SideBySideColliders)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroyPrefab(benchmark::State& state) {
    Engine engine;
    engine.registry().Add<Part<1>>("Part1");
    engine.registry().Add<Part<2>>("Part2");
    engine.registry().Add<Part<3>>("Part3");
    engine.registry().Add<Part<4>>("Part4");
    engine.registry().Add<Part<5>>("Part5");
    engine.registry().Add<Part<6>>("Part6");
    engine.registry().Add<Part<7>>("Part7");
    GameObject& shelf = engine.CreateObject("Shelf");
    shelf.SetActive(false);
    GameObject& prefab = engine.CreateObject("Prefab", &shelf);
    prefab.AddComponent<Part<1>>().link = prefab;
    prefab.AddComponent<Part<2>>();
    prefab.AddComponent<Part<3>>();
    prefab.AddComponent<Part<4>>();
    prefab.AddComponent<Part<5>>();
    prefab.AddComponent<Part<6>>();
    prefab.AddComponent<Part<7>>();
    prefab.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    prefab.AddComponent<BoxCollider2D>();
    prefab.AddComponent<CircleCollider2D>();
    for (auto _ : state) {
        GameObject& copy = engine.Instantiate(prefab, Vector3{1.f, 2.f, 0.f});
        engine.Destroy(copy);
        engine.ProcessDestructions();
        // A frame's physics step, which is where Box2D settles the proxies made and removed.
        engine.physics().Step(0.f);
    }
}
BENCHMARK(BM_InstantiateAndDestroyPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace
