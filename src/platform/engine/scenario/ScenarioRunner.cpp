/*
 * Plays a scripted scenario on an engine of its own and writes what happens as one JSON object per
 * line. Validate first turns the file into a Scenario, so that a malformed one is refused before
 * an engine exists; Run then prepares the data folder, loads every scene file once as a check, and
 * goes through sections, early steps, first scene, frames and finishers in that order. Faults up
 * to the scene check go to the error stream and return 2. Later ones become log lines and the run
 * goes on; the result is then 1 if some line carried "ok": false, otherwise 0.
 */
#include "platform/engine/scenario/ScenarioRunner.h"

#include <optional>
#include <ostream>
#include <set>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TemporaryFolder.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown by Validate only; Run catches it as a std::exception, prints its text and returns 2.
class InvalidScenario : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scenario after checking. Exactly one of sceneFile and startScene is set, and paths taken from
// the file are already joined to its folder.
struct Scenario {
    std::filesystem::path file;
    std::optional<std::filesystem::path> sceneFile;
    std::optional<std::string> startScene;
    std::vector<std::filesystem::path> extraScenes;
    float dt = 1.f / 60.f;
    std::int64_t frames = 0;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    // In sorted key order, not the order of the file, because nlohmann::json sorts the keys of an
    // object.
    std::vector<std::pair<std::string, Json>> sections;
    // Kept whole and in file order, so an index here is also the number in "steps[i]" messages.
    std::vector<Json> steps;
};

// The top-level keys Validate reads itself. Any other key must be a registered section, so a new
// core key has to be added here or it is refused as unknown.
const std::set<std::string> kCoreKeys = {"scene", "start", "scenes", "dt", "frames", "seed", "dataDir", "steps"};

// Checks the whole scenario against the registered sections and step kinds, stopping at the first
// fault. Run relies on this later, when it looks up sections and step kinds without testing for
// null.
Scenario Validate(const Json& data, const std::filesystem::path& file, const ScenarioExtensions& extensions) {
    // Every call throws, so the code after a failed check is not reached and may use the value as
    // checked.
    auto fail = [&](const std::string& where, const std::string& what) -> void {
        throw InvalidScenario(file.string() + ": " + where + ": " + what);
    };
    if (!data.is_object()) throw InvalidScenario(file.string() + ": a scenario must be a JSON object");
    Scenario s;
    s.file = file;
    const std::filesystem::path dir = file.parent_path();
    for (const auto& [key, value] : data.items()) {
        if (kCoreKeys.contains(key)) continue;
        if (!extensions.FindSection(key)) fail(key, "unknown key");
        if (!HasShape(value, extensions.SectionShape(key))) fail(key, std::string("expected ") + ShapeName(extensions.SectionShape(key)));
        s.sections.emplace_back(key, value);
    }
    // Equal answers mean both keys or neither, and both cases are refused. The else branch below
    // can therefore read "start" without asking whether it is there.
    if (data.contains("scene") == data.contains("start")) fail("scene", "give either \"scene\" (a file) or \"start\" (a scene name)");
    if (data.contains("scene")) {
        if (!data["scene"].is_string()) fail("scene", "expected a file path");
        // Joining with / resolves a relative path against the scenario's folder, while an absolute
        // path replaces that folder.
        s.sceneFile = dir / data["scene"].get<std::string>();
    } else {
        if (!data["start"].is_string()) fail("start", "expected a scene name");
        s.startScene = data["start"].get<std::string>();
    }
    if (data.contains("scenes")) {
        if (!data["scenes"].is_array()) fail("scenes", "expected a list of scene files or folders");
        for (const Json& entry : data["scenes"]) {
            if (!entry.is_string()) fail("scenes", "expected a list of scene files or folders");
            s.extraScenes.push_back(dir / entry.get<std::string>());
        }
    }
    if (data.contains("dt")) {
        if (!data["dt"].is_number() || !(data["dt"].get<double>() > 0.0 && data["dt"].get<double>() <= kMaxFrameSeconds))
            fail("dt", "expected a number of seconds in (0, " + std::to_string(static_cast<int>(kMaxFrameSeconds)) + "]");
        s.dt = data["dt"].get<float>();
    }
    // Has no default, and must be read before the steps, whose frame numbers are checked against
    // it.
    if (!data.contains("frames") || !data["frames"].is_number_integer() || data["frames"].get<long long>() < 0)
        fail("frames", "expected the number of frames to run (0 or more)");
    s.frames = data["frames"].get<std::int64_t>();
    if (data.contains("seed")) {
        if (!data["seed"].is_number_integer() || data["seed"].get<long long>() < 0) fail("seed", "expected a whole number");
        s.seed = data["seed"].get<std::uint64_t>();
    }
    if (data.contains("dataDir")) {
        if (!data["dataDir"].is_string()) fail("dataDir", "expected a folder path");
        s.dataDir = dir / data["dataDir"].get<std::string>();
    }
    if (data.contains("steps")) {
        if (!data["steps"].is_array()) fail("steps", "expected a list");
        for (std::size_t i = 0; i < data["steps"].size(); ++i) {
            const Json& step = data["steps"][i];
            const std::string where = "steps[" + std::to_string(i) + "]";
            if (!step.is_object()) fail(where, "expected an object");
            if (!step.contains("frame") || !step["frame"].is_number_integer()) fail(where, "\"frame\" must be a frame number");
            const auto frame = step["frame"].get<long long>();
            // With "frames": 10 a step may name frames 0 to 9; with 0 frames no step is accepted
            // at all.
            if (frame < 0 || frame >= s.frames) fail(where, "frame " + std::to_string(frame) + " is outside the run (0 to frames - 1)");
            if (!step.contains("do") || !step["do"].is_string()) fail(where, "\"do\" must name a step kind");
            const StepKind* kind = extensions.FindStep(step["do"].get<std::string>());
            if (!kind) fail(where, "unknown step kind '" + step["do"].get<std::string>() + "'");
            for (const auto& item : step.items()) {
                const std::string& key = item.key();
                const Json& value = item.value();
                if (key == "frame" || key == "do") continue;
                // Each key must be one the step kind declares and have its declared shape. Missing
                // required keys are looked for separately below, since this loop sees only the
                // keys that are present.
                const auto known = std::find_if(kind->keys.begin(), kind->keys.end(), [&](const StepKey& k) { return k.name == key; });
                if (known == kind->keys.end()) fail(where, step["do"].get<std::string>() + " takes no \"" + key + "\"");
                if (!HasShape(value, known->shape)) fail(where + "." + key, std::string("expected ") + ShapeName(known->shape));
            }
            for (const StepKey& key : kind->keys)
                if (key.required && !step.contains(key.name)) fail(where, step["do"].get<std::string>() + " needs \"" + key.name + "\"");
            s.steps.push_back(step);
        }
    }
    return s;
}

}  // namespace

ScenarioRunner::ScenarioRunner(const ScenarioExtensions& extensions, TypeRegistrar registerTypes)
    : extensions_(extensions), registerTypes_(std::move(registerTypes)) {}

int ScenarioRunner::Run(const std::filesystem::path& scenarioFile, std::ostream& out, std::ostream& err,
                        const std::optional<std::filesystem::path>& dataDirOption) const {
    Scenario scenario;
    try {
        scenario = Validate(SceneLoader::ReadJsonFile(scenarioFile), scenarioFile, extensions_);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 2;
    }

    // Declared ahead of the engine so that it is destroyed after it: the folder object outlives
    // everything that may use the folder.
    std::optional<TemporaryFolder> temporary;
    std::filesystem::path dataDir;
    try {
        // The caller's folder wins over the one in the scenario; with neither, the run gets a
        // temporary one.
        if (dataDirOption || scenario.dataDir) {
            dataDir = dataDirOption ? *dataDirOption : *scenario.dataDir;
            std::filesystem::create_directories(dataDir);
        } else {
            dataDir = temporary.emplace("brontovex-sim").path();
        }
    } catch (const std::exception& e) {
        err << scenarioFile.string() << ": dataDir: " << e.what() << '\n';
        return 2;
    }
    Application::SetPersistentDataPath(dataDir);
    // Clears the override on every way out, including the early return below. Being declared
    // before the engine, it acts only once the engine is gone.
    struct RestoreDataPath {
        ~RestoreDataPath() { Application::ClearPersistentDataPathOverride(); }
    } restoreDataPath;

    Engine engine(EngineOptions{.seed = scenario.seed});
    // Has to come before the scene files are loaded, so that the program's own component types are
    // known to the registry by then.
    registerTypes_(engine.registry());
    bool expectationFailed = false;
    // All output lines pass through here, so one with "ok": false from any step, section or
    // finisher is enough to make the run return 1.
    ScenarioContext context(engine, extensions_, scenarioFile, dataDir, [&](const nlohmann::ordered_json& line) {
        if (line.contains("ok") && line["ok"] == false) expectationFailed = true;
        out << line.dump() << '\n';
    });

    // Every scene file of the run is checked before anything runs.
    try {
        for (const auto& path : scenario.extraScenes) engine.scenes().list().AddFileOrFolder(path);
        std::vector<std::filesystem::path> files;
        if (scenario.sceneFile) files.push_back(*scenario.sceneFile);
        for (const std::string& name : engine.scenes().list().Names()) files.push_back(*engine.scenes().list().Find(name));
        if (scenario.startScene && !engine.scenes().list().Contains(*scenario.startScene))
            throw SceneDataError(scenarioFile.string() + ": start: scene '" + *scenario.startScene + "' is not in the scene list");
        // Called only for the exceptions it may throw; the first scene is loaded for real further
        // down.
        for (const auto& file : files) SceneLoader::LoadSceneFile(file, engine);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 2;
    }

    // Installed only after the checks, whose faults go to the error stream. From here on each log
    // message becomes an output line stamped with its frame.
    Log::Sink previousSink = Log::SetSink([&](LogLevel level, std::string_view text) {
        context.Emit({{"log", ToString(level)}, {"text", std::string(text)}});
    });
    // The sink refers to the context, so it must be replaced before the context is destroyed.
    // Locals go in reverse order, and this one is declared later.
    struct RestoreSink {
        Log::Sink& previous;
        ~RestoreSink() { Log::SetSink(std::move(previous)); }
    } restoreSink{previousSink};
    // Added before the first scene is loaded, so that scene is announced as well.
    engine.scenes().AddLoadedObserver([&](Scene& scene) { context.Emit({{"scene", scene.name()}}); });

    // Runs one step and turns an exception into an error line with the step's number and kind, so
    // one failing step does not stop those after it.
    auto runStep = [&](std::size_t index) {
        const Json& step = scenario.steps[index];
        const std::string kind = step["do"].get<std::string>();
        try {
            extensions_.FindStep(kind)->run(step, context);
        } catch (const std::exception& e) {
            Log::Error("steps[" + std::to_string(index) + "] (" + kind + "): " + e.what());
        }
    };

    // Sections come before every step, even those that prepare the first scene. Each has its own
    // try, so a failing section does not keep the next from running.
    for (const auto& [key, value] : scenario.sections) {
        try {
            (*extensions_.FindSection(key))(value, context);
        } catch (const std::exception& e) {
            Log::Error(key + ": " + e.what());
        }
    }
    // Steps that prepare the run (files in the data folder) come before the first scene when they
    // name frame 0; at a later frame they run at the start of that frame like any other step.
    std::vector<bool> done(scenario.steps.size(), false);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i)
        if (extensions_.FindStep(scenario.steps[i]["do"].get<std::string>())->beforeFirstScene &&
            scenario.steps[i]["frame"].get<std::int64_t>() == 0) {
            runStep(i);
            // Marked even if the step failed, so that the loop for frame 0 does not run it a
            // second time.
            done[i] = true;
        }

    // A first scene that fails to load is logged, and the frames are still played.
    try {
        if (scenario.sceneFile) engine.scenes().LoadSceneFile(*scenario.sceneFile);
        else engine.scenes().LoadSceneNow(*scenario.startScene);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }

    for (std::int64_t frame = 0; frame < scenario.frames; ++frame) {
        // Steps run before the tick of their frame, in file order. A step at frame 2 thus sees the
        // state after two ticks, those of frames 0 and 1, and its own effects are part of the
        // third.
        for (std::size_t i = 0; i < scenario.steps.size(); ++i)
            if (!done[i] && scenario.steps[i]["frame"].get<std::int64_t>() == frame) runStep(i);
        engine.Tick(scenario.dt);
    }
    // Called once each, after the last frame, and also when there were no frames. A finisher that
    // throws does not hold back the others.
    for (const auto& finish : extensions_.finishers()) {
        try {
            finish(context);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    // The last line the run emits itself, so output without it comes from a run that did not get
    // this far.
    context.Emit({{"end", true}});
    return expectationFailed ? 1 : 0;
}

}  // namespace engine
