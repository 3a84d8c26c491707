/*
 * Ties the framework's manager, sound, touch-button and achievement classes to the strings by
 * which scene data refers to them, in one function that hands each class to the caller's registry.
 */
#include "platform/framework/managers/ManagerTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/achievements/AchievementDisplay.h"
#include "platform/framework/achievements/AchievementRules.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/managers/InputManager.h"
#include "platform/framework/managers/PersistentManagerCalls.h"
#include "platform/framework/sound/BackgroundMusic.h"
#include "platform/framework/sound/Jingle.h"
#include "platform/framework/sound/SoundManager.h"
#include "platform/framework/ui/GUIManager.h"
#include "platform/framework/ui/TouchButton.h"

namespace framework {

// The strings are written out separately from the C++ class names, so renaming a class must leave
// its string alone, or scene data that uses the old name no longer matches.
void RegisterManagerTypes(engine::ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<BackgroundMusic>("BackgroundMusic");
    registry.Add<Jingle>("Jingle");
    // Unlike the other entries, this one passes a second string besides its own name.
    registry.Add<TouchButton>("TouchButton", "Selectable");
    registry.Add<InputManager>("InputManager");
    registry.Add<PersistentManagerCalls>("PersistentManagerCalls");
    registry.Add<GUIManager>("GUIManager");
    registry.Add<AchievementRules>("AchievementRules");
    registry.Add<AchievementDisplay>("AchievementDisplay");
}

}  // namespace framework
