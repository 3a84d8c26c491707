/*
 * Holds the achievement state in one static vector that every method reads or changes through
 * FindMutable. The list has to be loaded before the saved state, because saved records are matched
 * by id against entries already present and the list's id picks the file. Progress leads into the
 * same unlock path as a direct unlock, which raises the events. Save file errors are caught and
 * logged here, so they do not reach the caller.
 */
#include "platform/framework/achievements/AchievementManager.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/framework/achievements/AchievementUnlockedEvent.h"
#include "platform/framework/achievements/SerializedAchievements.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/NamedGameEvent.h"
#include "platform/framework/save/CorruptSaveFile.h"
#include "platform/framework/save/SaveLoadManager.h"

namespace framework {

namespace {

constexpr const char* kLogPrefix = "[AchievementManager] ";

}  // namespace

// Entries are checked in order against those already accepted, so the first valid one with an id
// wins. A progress entry "A" with target 0 is left out and does not block a later valid "A".
void AchievementManager::LoadAchievementList(const AchievementList& list) {
    achievements_.clear();
    listID_ = list.AchievementsListID;
    for (std::size_t i = 0; i < list.Achievements.size(); ++i) {
        Achievement entry = list.Achievements[i];
        const std::string where =
            std::string(kLogPrefix) + "achievement " + std::to_string(i) + " ('" + entry.AchievementID + "') of the list ";
        if (entry.AchievementID.empty()) {
            engine::Log::Error(where + "has no AchievementID; left out");
            continue;
        }
        if (FindMutable(entry.AchievementID)) {
            engine::Log::Error(where + "repeats an id; left out");
            continue;
        }
        if (entry.AchievementType == Achievement::AchievementTypes::Progress && entry.ProgressTarget <= 0) {
            engine::Log::Error(where + "has ProgressTarget " + std::to_string(entry.ProgressTarget) + ", at least 1; left out");
            continue;
        }
        // The list's own state values are discarded; saved state comes in only through
        // LoadSavedAchievements.
        entry.UnlockedStatus = false;
        entry.ProgressCurrent = 0;
        achievements_.push_back(std::move(entry));
    }
}

// With the default settings and an empty list id this gives "AchievementList.achievements".
// Loading and saving both call it, so changing the id or the settings between them switches to
// another file.
std::string AchievementManager::DetermineSaveFileName() { return (listID_.empty() ? defaultFileName_ : listID_) + saveFileExtension_; }

void AchievementManager::LoadSavedAchievements() {
    // Clearing first means each early return below leaves everything locked instead of keeping
    // state from before.
    for (Achievement& a : achievements_) a.UnlockedStatus = false, a.ProgressCurrent = 0;
    std::optional<SerializedAchievements> saved;
    try {
        saved = SaveLoadManager::LoadAs<SerializedAchievements>(DetermineSaveFileName(), _saveFolderName);
    } catch (const SaveFileError& e) {
        CorruptSaveFile::HandleAndLog(kLogPrefix, e);
        return;
    }
    if (!saved || !saved->Achievements) return;
    for (const SerializedAchievement& state : *saved->Achievements) {
        Achievement* a = FindMutable(state.AchievementID);
        if (!a) continue;
        // The status is set directly, so loading raises no unlock events.
        a->UnlockedStatus = state.UnlockedStatus;
        // With target 10, a saved 15 becomes 10 and -3 becomes 0. The inner max is needed because
        // a simple achievement's target is not checked on loading, and clamp requires its upper
        // bound not to be below the lower.
        a->ProgressCurrent = std::clamp(state.ProgressCurrent, 0, std::max(0, a->ProgressTarget));
    }
}

void AchievementManager::SaveAchievements() {
    SerializedAchievements record;
    // The emplace makes the list present even when there are no achievements, so an empty list is
    // distinct from an absent one.
    record.Achievements.emplace().reserve(achievements_.size());
    for (const Achievement& a : achievements_) record.Achievements->push_back({a.AchievementID, a.UnlockedStatus, a.ProgressCurrent});
    try {
        SaveLoadManager::Save(record, DetermineSaveFileName(), _saveFolderName);
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string(kLogPrefix) + "the achievements could not be saved: " + e.what());
    }
}

// Raises no events. The state in memory stays cleared even if the write fails.
void AchievementManager::ResetAllAchievements() {
    for (Achievement& a : achievements_) a.UnlockedStatus = false, a.ProgressCurrent = 0;
    SaveAchievements();
}

void AchievementManager::UnlockAchievement(std::string_view id) {
    Achievement* a = FindMutable(id);
    if (!a || a->UnlockedStatus) return;
    // Set before any event goes out, so handlers already see it unlocked and a nested call for the
    // same id stops at the check above.
    a->UnlockedStatus = true;
    // The pointer is not used after this line: a handler that reloads the list would leave it
    // dangling.
    const AchievementUnlockedEvent announcement{a->AchievementID, a->Title};
    NamedGameEvent::Trigger("Save");
    engine::Log::Info("Achievement unlocked: " + announcement.Title);
    EventBus::Trigger(announcement);
}

void AchievementManager::AddProgress(std::string_view id, int amount) {
    Achievement* a = FindMutable(id);
    if (!a || a->UnlockedStatus || a->AchievementType != Achievement::AchievementTypes::Progress) return;
    // Counted in 64 bits so that no amount can overflow the progress.
    const long long total = static_cast<long long>(a->ProgressCurrent) + amount;
    // From 8 of 10, adding 5 gives 13, held at 10, and unlocks. A negative amount lowers progress,
    // but not below 0.
    a->ProgressCurrent = static_cast<std::int32_t>(std::clamp<long long>(total, 0, a->ProgressTarget));
    if (a->ProgressCurrent >= a->ProgressTarget) UnlockAchievement(id);
}

const Achievement* AchievementManager::Find(std::string_view id) { return FindMutable(id); }

// The pointer refers into the vector, so it holds only until the list is next loaded.
Achievement* AchievementManager::FindMutable(std::string_view id) {
    for (Achievement& a : achievements_)
        if (a.AchievementID == id) return &a;
    return nullptr;
}

}  // namespace framework
