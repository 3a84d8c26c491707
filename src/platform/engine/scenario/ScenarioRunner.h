#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace engine {

class ComponentRegistry;
class ScenarioExtensions;

// Runs a scenario file: a scripted, deterministic session with no display. Prints one JSON
// object per line on `out`; returns 0, 1 when an expectation failed, or 2 when the scenario or a
// scene file is invalid (one line on `err`, nothing run).
class ScenarioRunner {
public:
    using TypeRegistrar = std::function<void(ComponentRegistry&)>;

    ScenarioRunner(const ScenarioExtensions& extensions, TypeRegistrar registerTypes);
    int Run(const std::filesystem::path& scenarioFile, std::ostream& out, std::ostream& err) const;

private:
    const ScenarioExtensions& extensions_;
    TypeRegistrar registerTypes_;
};

}  // namespace engine
