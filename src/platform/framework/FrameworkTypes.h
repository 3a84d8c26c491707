#pragma once

namespace engine {
class ComponentRegistry;
class ScenarioExtensions;
}  // namespace engine

namespace framework {

// The framework's component types, for scene data.
void RegisterFrameworkTypes(engine::ComponentRegistry& registry);
// The framework's scenario step kinds (damage, events, ...).
void RegisterFrameworkScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace framework
