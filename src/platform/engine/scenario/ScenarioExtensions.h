#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ScenarioContext;

// The kinds of JSON value a scenario key may hold.
enum class JsonShape { Any, String, Number, Integer, Boolean, Array, Object, Vector };

bool HasShape(const nlohmann::json& value, JsonShape shape);
const char* ShapeName(JsonShape shape);

struct StepKey {
    std::string name;
    JsonShape shape = JsonShape::Any;
    bool required = true;
};

// What a step kind needs: the keys it takes (besides "frame" and "do"), checked before anything
// runs, and what it does when its frame comes.
struct StepKind {
    std::vector<StepKey> keys;
    // Steps of this kind at frame 0 run before the first scene is created (files a scene reads
    // while it wakes, for instance); at a later frame they run at the start of that frame.
    bool beforeFirstScene = false;
    std::function<void(const nlohmann::json& step, ScenarioContext& context)> run;
};

// Everything a subsystem adds to scripted runs: step kinds, top-level scenario sections (run
// once, before the first scene loads, e.g. the simulated ad service's settings) and value path
// prefixes for print/expect ("file:progress.binary").
class ScenarioExtensions {
public:
    using Section = std::function<void(const nlohmann::json& value, ScenarioContext& context)>;
    using ValueReader = std::function<nlohmann::json(const std::string& rest, ScenarioContext& context)>;
    // Called after every frame's tick, for summaries (e.g. the files of the data folder at the end).
    using Finisher = std::function<void(ScenarioContext& context)>;

    void AddStep(std::string kind, StepKind step);
    // A top-level key; its value must have the given shape (checked before anything runs).
    void AddSection(std::string key, Section section, JsonShape shape = JsonShape::Any);
    void AddValuePrefix(std::string prefix, ValueReader reader);
    void AddFinisher(Finisher finisher);

    [[nodiscard]] const StepKind* FindStep(const std::string& kind) const;
    [[nodiscard]] const Section* FindSection(const std::string& key) const;
    JsonShape SectionShape(const std::string& key) const;
    [[nodiscard]] const ValueReader* FindValuePrefix(const std::string& path, std::string& rest) const;
    const std::vector<Finisher>& finishers() const { return finishers_; }

private:
    std::map<std::string, StepKind> steps_;
    std::map<std::string, std::pair<Section, JsonShape>> sections_;
    std::vector<std::pair<std::string, ValueReader>> prefixes_;
    std::vector<Finisher> finishers_;
};

}  // namespace engine
