#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/achievements/AchievementList.h"
#include "platform/framework/achievements/AchievementStore.h"

namespace framework {

// Keeps the game's achievements for the whole run: the list loaded from the editor's
// achievement list, unlocking and progress, the announcement of an unlock, and the state in a
// file through the store the game provides.
class AchievementManager {
public:
    // The file settings; a game sets its own before the list is loaded.
    static inline std::string _saveFolderName = "Achievements/";
    // The file name when the list has no id.
    static inline std::string defaultFileName_ = "AchievementList";
    static inline std::string saveFileExtension_ = ".achievements";

    static void SetStore(std::shared_ptr<AchievementStore> store) { store_ = std::move(store); }

    // Replaces the achievements with the list's, all locked with no progress. An entry without an
    // id, with an id already taken, or a progress achievement whose target is not positive is
    // logged as an error and left out.
    static void LoadAchievementList(const AchievementList& list);
    // Applies the saved state to the achievements of the list (saved ids the list does not hold
    // are dropped; progress is kept within 0..target). No store or no file: everything stays
    // locked.
    static void LoadSavedAchievements();
    // Writes every achievement's state. Without a store: logged as an error.
    static void SaveAchievements();
    // Every achievement locked with no progress, and saved.
    static void ResetAllAchievements();

    // Unlocks it unless it already is: raises NamedGameEvent "Save" and announces it (an info
    // line and AchievementUnlockedEvent). An id not in the list is ignored.
    static void UnlockAchievement(std::string_view id);
    // Adds to a progress achievement's progress; on reaching the target it is set to the target
    // and unlocked. Unknown ids, simple achievements and unlocked ones are left alone.
    static void AddProgress(std::string_view id, int amount);

    static const Achievement* Find(std::string_view id);
    static const std::vector<Achievement>& Achievements() { return achievements_; }
    // The list's id, or the default file name, then the extension.
    static std::string DetermineSaveFileName();

private:
    static Achievement* FindMutable(std::string_view id);

    static inline std::vector<Achievement> achievements_;
    static inline std::string listID_;
    static inline std::shared_ptr<AchievementStore> store_;
};

}  // namespace framework
