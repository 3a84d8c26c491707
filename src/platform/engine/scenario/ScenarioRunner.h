#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

namespace engine {

class ComponentRegistry;
class ScenarioExtensions;

// Runs a scenario file: a scripted, deterministic session with no display. Prints one JSON
// object per line on `out`; returns 0, 1 when an expectation failed, or 2 when the scenario or a
// scene file is invalid (one line on `err`, nothing run). The saves and settings live in
// `dataDir` when given, else in the scenario's "dataDir", else in a fresh temporary folder.
class ScenarioRunner {
public:
    using TypeRegistrar = std::function<void(ComponentRegistry&)>;

    ScenarioRunner(const ScenarioExtensions& extensions, TypeRegistrar registerTypes);
    int Run(const std::filesystem::path& scenarioFile, std::ostream& out, std::ostream& err,
            const std::optional<std::filesystem::path>& dataDir = std::nullopt) const;

private:
    const ScenarioExtensions& extensions_;
    TypeRegistrar registerTypes_;
};

}  // namespace engine
