#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The arena fights' components: bounds, spawners, the engagement controller and its trigger.
void RegisterEngagementTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
