#pragma once

namespace engine {
class ComponentRegistry;
}

namespace brontovex {

// The feedback trigger and the game's own feedback effects, for scene data.
void RegisterFeedbackTriggerTypes(engine::ComponentRegistry& registry);

}  // namespace brontovex
