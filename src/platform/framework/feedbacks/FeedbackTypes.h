#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// FeedbackPlayer, Feedback and the framework's effects, for scene data.
void RegisterFeedbackTypes(engine::ComponentRegistry& registry);

}  // namespace framework
