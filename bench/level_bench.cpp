// Frames of the shipped levels as they are played. Every level of the level table
// (assets/levels.json) has a replay in assets/replays/ (NAME.replay.json after its scene file) that
// plays it through from its scene with every star; each timed iteration of BM_LevelFrame/NAME is
// one 60 Hz frame of that replay (the hero, the enemies and their brains, arenas, set pieces,
// triggers and the camera) and the frame drawn at 480x270; BM_LevelSimulation/NAME the same
// without drawing. When the replay's level is over (the
// level-complete or win screen pauses the game) the level is loaded again, untimed, so every part
// of the level is in the figure.
//
// BM_FinalFightBusiestFrame times the final fight from the first frame of its replay in which the
// T-Rex, a fireball of the rain and an enemy of the waves are all in play, for a second of frames,
// then loads it again (untimed) and plays back to that moment.
//
// BM_LongLevelFrame/N: level 1 copied N times along x, with its raptors, stars and arena, loaded
// straight and played with the hero idle at its start; what a frame costs should not grow with
// the length of the level. Counters: the load, the frame's simulation and drawing apart, and the
// process's peak resident memory (run one length per process to read that one's peak).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/TemporaryFolder.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/weapons/Projectile.h"
#include "setpieces/BossTRex.h"

namespace {

constexpr float kFrameTime = 1.f / 60.f;
constexpr int kBusiestFrames = 60;

struct LevelReplay {
    std::filesystem::path scene;
    std::vector<engine::InputFrame> frames;
};

// A replay names its scene file relative to the repository, whose assets folder is the game's.
LevelReplay ReadReplay(const std::string& name) {
    const std::filesystem::path assets = engine::Application::assetsRoot();
    std::ifstream in(assets / "replays" / (name + ".replay.json"));
    if (!in) throw std::runtime_error("no replay " + name + ".replay.json in " + (assets / "replays").string());
    const nlohmann::json replay = nlohmann::json::parse(in);
    LevelReplay level{assets.parent_path() / replay.at("scene").get<std::string>(), {}};
    for (const nlohmann::json& f : replay.at("frames")) {
        engine::InputFrame input;
        input.held = f.at(0).get<std::uint32_t>();
        for (int axis = 0; axis < engine::kInputAxisCount; ++axis)
            input.SetAxis(static_cast<engine::InputAxis>(axis), f.at(axis + 1).get<float>());
        level.frames.push_back(input);
    }
    return level;
}

// One run of a level's replay from a fresh load, in a data folder of its own.
struct LevelRun {
    LevelRun(const LevelReplay& replay, const std::filesystem::path& data) : replay_(replay) {
        engine::Application::SetPersistentDataPath(data);
        std::filesystem::remove_all(data);
        brontovex::RegisterAllTypes(engine.registry());
        engine::Input::Reset();
        engine.scenes().LoadSceneFile(replay_.scene);
    }
    ~LevelRun() { engine::Application::ClearPersistentDataPathOverride(); }
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Whether the replay still plays the level.
    bool Playing() {
        const framework::GameManager* game = framework::GameManager::Instance();
        return next_ < replay_.frames.size() && !(game && game->Paused());
    }
    void Step() {
        engine::Input::SetFrame(replay_.frames[next_++]);
        engine.Tick(kFrameTime);
        engine::Input::EndFrame();
    }
    void Draw() {
        renderer.Render(engine, frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }

    engine::Engine engine{engine::EngineOptions{1}};
    engine::Renderer renderer{engine.assetsRoot()};
    engine::Image frame{engine::Renderer::kWidth, engine::Renderer::kHeight};

private:
    const LevelReplay& replay_;
    std::size_t next_ = 0;
};

void BM_LevelFrame(benchmark::State& state, const std::string& name, bool draw) {
    const engine::TemporaryFolder data("brontovex-bench");
    const LevelReplay replay = ReadReplay(name);
    auto run = std::make_unique<LevelRun>(replay, data.path() / "data");
    long runs = 1;
    for (auto _ : state) {
        if (!run->Playing()) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<LevelRun>(replay, data.path() / "data");
            ++runs;
            state.ResumeTiming();
        }
        run->Step();
        if (draw) run->Draw();
    }
    state.counters["level_runs"] = static_cast<double>(runs);
}

// The T-Rex in play, a fireball falling and an enemy of the waves alive.
bool Busiest(engine::Engine& engine) {
    bool trex = false, fireball = false, wave = false;
    for (const auto& root : engine.scenes().activeScene().roots()) {
        for (const auto* boss : root->GetComponentsInChildren<brontovex::BossTRex>()) trex = trex || boss->gameObject().activeInHierarchy();
        fireball = fireball || !root->GetComponentsInChildren<framework::Projectile>().empty();
        for (const auto* character : root->GetComponentsInChildren<framework::Character>())
            wave = wave || (character->CharacterType == framework::Character::CharacterTypes::AI &&
                            !character->GetComponent<brontovex::BossTRex>());
    }
    return trex && fireball && wave;
}

void BM_FinalFightBusiestFrame(benchmark::State& state, bool draw) {
    const engine::TemporaryFolder data("brontovex-bench");
    const LevelReplay replay = ReadReplay("finalfight");
    std::unique_ptr<LevelRun> run;
    int left = 0;
    auto toBusiest = [&] {
        run.reset();
        run = std::make_unique<LevelRun>(replay, data.path() / "data");
        while (!Busiest(run->engine)) {
            if (!run->Playing()) throw std::runtime_error("the final fight's replay never has the T-Rex, a fireball and a wave at once");
            run->Step();
        }
        left = kBusiestFrames;
    };
    toBusiest();
    for (auto _ : state) {
        if (left == 0 || !run->Playing()) {
            state.PauseTiming();
            toBusiest();
            state.ResumeTiming();
        }
        run->Step();
        if (draw) run->Draw();
        --left;
    }
}

const bool kRegistered = [] {
    std::ifstream in(engine::Application::assetsRoot() / "levels.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const nlohmann::json& level : table.at("levels")) {
        const std::string name = std::filesystem::path(level.at("file").get<std::string>()).stem().string();
        benchmark::RegisterBenchmark(("BM_LevelFrame/" + name).c_str(), BM_LevelFrame, name, true)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_LevelSimulation/" + name).c_str(), BM_LevelFrame, name, false)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_FinalFightBusiestFrame", BM_FinalFightBusiestFrame, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_FinalFightBusiestSimulation", BM_FinalFightBusiestFrame, false)->Unit(benchmark::kMicrosecond);
    return true;
}();

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

void WriteJson(const std::filesystem::path& file, const nlohmann::json& value) { std::ofstream(file) << value.dump(1); }

// A copy of the assets (with those the build makes) in which level 1 is `copies` times as long: every tile row, every object
// of the map (its star numbers kept) and the level's bounds repeat along x.
void WriteLongLevel1(const std::filesystem::path& assets, int copies) {
    using Copy = std::filesystem::copy_options;
    std::filesystem::copy(engine::Application::assetsRoot(), assets, Copy::recursive);
    if (std::filesystem::exists(engine::Application::generatedAssetsRoot()))
        std::filesystem::copy(engine::Application::generatedAssetsRoot(), assets, Copy::recursive | Copy::overwrite_existing);
    const std::filesystem::path mapFile = assets / "maps" / "level1.tmj";
    nlohmann::json map = ReadJson(mapFile);
    const int width = map.at("width").get<int>(), height = map.at("height").get<int>();
    const float tileWidth = map.at("tilewidth").get<float>();
    int nextId = map.at("nextobjectid").get<int>();
    // The long tile lists are streamed into the file, not built as values, so that the bench's own
    // copy of the map does not add to the peak memory it reports for the level.
    std::vector<nlohmann::json> tileLists;
    for (nlohmann::json& layer : map.at("layers")) {
        if (layer.at("type") == "tilelayer") {
            layer["width"] = width * copies;
            tileLists.push_back(std::move(layer["data"]));
            layer["data"] = "@tiles" + std::to_string(tileLists.size() - 1) + "@";
        } else if (layer.at("type") == "objectgroup") {
            const nlohmann::json objects = layer.at("objects");
            nlohmann::json longer = objects;
            for (int copy = 1; copy < copies; ++copy)
                for (nlohmann::json object : objects) {
                    object["id"] = nextId++;
                    object["name"] = object.at("name").get<std::string>() + "_" + std::to_string(copy);
                    object["x"] = object.at("x").get<float>() + static_cast<float>(copy * width) * tileWidth;
                    longer.push_back(object);
                }
            layer["objects"] = longer;
        }
    }
    map["width"] = width * copies;
    map["nextobjectid"] = nextId;
    const std::string text = map.dump(1);
    std::ofstream out(mapFile);
    std::size_t from = 0;
    for (std::size_t list = 0; list < tileLists.size(); ++list) {
        const std::string placeholder = "\"@tiles" + std::to_string(list) + "@\"";
        const std::size_t at = text.find(placeholder, from);
        out << text.substr(from, at - from) << '[';
        const auto columns = static_cast<std::size_t>(width);
        const char* separator = "";
        for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
            for (int copy = 0; copy < copies; ++copy)
                for (std::size_t column = 0; column < columns; ++column) {
                    out << separator << tileLists[list].at(row * columns + column).get<std::uint32_t>();
                    separator = ",";
                }
        out << ']';
        from = at + placeholder.size();
    }
    out << text.substr(from);
    const std::filesystem::path sceneFile = assets / "scenes" / "level1.json";
    nlohmann::json scene = ReadJson(sceneFile);
    for (nlohmann::json& object : scene.at("objects"))
        for (nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.contains("fields") && component["fields"].contains("LevelBounds")) {
                nlohmann::json& max = component["fields"]["LevelBounds"]["max"];
                max[0] = max[0].get<float>() * static_cast<float>(copies);
            }
    WriteJson(sceneFile, scene);
}

double Microseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_LongLevelFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const engine::TemporaryFolder folder("brontovex-bench");
    const int copies = static_cast<int>(state.range(0));
    WriteLongLevel1(folder.path() / "assets", copies);
    engine::Application::SetPersistentDataPath(folder.path() / "data");
    engine::Input::Reset();
    double loadMs = 0.0;
    {
        engine::Engine engine{engine::EngineOptions{1, folder.path() / "assets"}};
        brontovex::RegisterAllTypes(engine.registry());
        const Clock::time_point loadStart = Clock::now();
        engine.scenes().LoadSceneNow("BrontovexLevel1");
        loadMs = Microseconds(Clock::now() - loadStart) / 1000.0;
        engine::Renderer renderer{engine.assetsRoot()};
        engine::Image frame{engine::Renderer::kWidth, engine::Renderer::kHeight};
        // The level's opening: the hero arrives and the camera settles.
        for (int i = 0; i < 120; ++i) engine.Tick(kFrameTime);
        double simulation = 0.0, drawing = 0.0;
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            engine.Tick(kFrameTime);
            const Clock::time_point ticked = Clock::now();
            renderer.Render(engine, frame);
            benchmark::DoNotOptimize(frame.pixels().data());
            simulation += Microseconds(ticked - start);
            drawing += Microseconds(Clock::now() - ticked);
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["sim_us"] = simulation / frames;
        state.counters["draw_us"] = drawing / frames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["load_ms"] = loadMs;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::Application::ClearPersistentDataPathOverride();
}
BENCHMARK(BM_LongLevelFrame)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
