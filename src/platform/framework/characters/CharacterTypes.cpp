/*
 * Fills a component registry with the types a character in scene data is built from, each under a
 * string name. The rendering, feedback, health and level groups are delegated to their own
 * registration functions, which receive the same registry. One call therefore covers a character
 * and its surroundings.
 */
#include "platform/framework/characters/CharacterTypes.h"

#include "platform/engine/rendering/RenderingTypes.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/CharacterFly.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterInput.h"
#include "platform/framework/characters/CharacterJump.h"
#include "platform/framework/characters/CharacterLevelBounds.h"
#include "platform/framework/characters/CharacterRun.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/FeedbackTypes.h"
#include "platform/framework/health/HealthTypes.h"
#include "platform/framework/level/LevelTypes.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace framework {

void RegisterCharacterTypes(engine::ComponentRegistry& registry) {
    engine::RegisterRenderingTypes(registry);
    registry.Add<Character>("Character");
    registry.Add<CharacterAbility>("CharacterAbility");
    // From here to CharacterLevelBounds each ability also passes the name "CharacterAbility",
    // which the line above has already entered. A new ability belongs in this run, after that
    // entry, with its header included at the top so that the type is complete when its fields are
    // read.
    registry.Add<CharacterHorizontalMovement>("CharacterHorizontalMovement", "CharacterAbility");
    registry.Add<CharacterInput>("CharacterInput", "CharacterAbility");
    registry.Add<CharacterRun>("CharacterRun", "CharacterAbility");
    registry.Add<CharacterFly>("CharacterFly", "CharacterAbility");
    registry.Add<CharacterJump>("CharacterJump", "CharacterAbility");
    registry.Add<CharacterLevelBounds>("CharacterLevelBounds", "CharacterAbility");
    registry.Add<PlatformerController>("PlatformerController");
    RegisterFeedbackTypes(registry);
    RegisterHealthTypes(registry);
    RegisterLevelTypes(registry);
}

}  // namespace framework
