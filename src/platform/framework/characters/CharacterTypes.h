#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// Characters and what they stand on, for scene data: Character, CharacterAbility and
// PlatformerController, the engine's SpriteRenderer and Animator, feedbacks, health and contact
// damage, and the level manager with its checkpoints, camera and loading screen.
void RegisterCharacterTypes(engine::ComponentRegistry& registry);

}  // namespace framework
