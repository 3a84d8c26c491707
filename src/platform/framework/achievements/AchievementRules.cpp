/*
 * Ties the achievement manager to a component's lifetime. Awake loads the list before the saved
 * state, since the reverse order would wipe what was just read. While enabled, it saves on each
 * "Save" event, including the one UnlockAchievement raises.
 */
#include "platform/framework/achievements/AchievementRules.h"

#include "platform/framework/achievements/AchievementManager.h"

namespace framework {

void AchievementRules::Awake() {
    AchievementManager::LoadAchievementList(AchievementList);
    AchievementManager::LoadSavedAchievements();
}

void AchievementRules::OnEnable() { EventBus::AddListener<NamedGameEvent>(this); }

void AchievementRules::OnDisable() { EventBus::RemoveListener<NamedGameEvent>(this); }

void AchievementRules::OnEvent(const NamedGameEvent& event) {
    if (event.EventName == "Save") AchievementManager::SaveAchievements();
}

}  // namespace framework
