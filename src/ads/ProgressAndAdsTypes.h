#pragma once

namespace engine {
class ComponentRegistry;
class ScenarioExtensions;
}  // namespace engine

namespace brontovex {

// The progress manager and the ads components that scene data may name.
void RegisterProgressAndAdsTypes(engine::ComponentRegistry& registry);
// The scenario sections, steps and values of progress and ads.
void RegisterProgressAndAdsScenarioSteps(engine::ScenarioExtensions& extensions);

}  // namespace brontovex
