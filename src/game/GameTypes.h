#pragma once

namespace engine {
class ComponentRegistry;
class ScenarioExtensions;
}  // namespace engine

namespace brontovex {

// The one place where every component type of the framework, the packages and the game layer
// joins the registry; each subsystem adds one call to its own Register...Types function here.
void RegisterAllTypes(engine::ComponentRegistry& registry);
// Likewise for the step kinds, sections and value prefixes of scripted runs.
void RegisterAllScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace brontovex
