#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/achievements/AchievementList.h"

namespace framework {

// Keeps the game's achievements for the whole run: the list loaded from the editor's
// achievement list, unlocking and progress, the announcement of an unlock, and the state in a
// save file (one SerializedAchievements record) through the save manager. A file that cannot be
// read is moved aside, logged and read as no file, so play goes on and the next save does not
// overwrite it.
class AchievementManager {
public:
    // The file settings; a game sets its own before the list is loaded.
    static inline std::string _saveFolderName = "Achievements/";
    // The file name when the list has no id.
    static inline std::string defaultFileName_ = "AchievementList";
    static inline std::string saveFileExtension_ = ".achievements";

    // Replaces the achievements with the list's, all locked with no progress. An entry without an
    // id, with an id already taken, or a progress achievement whose target is not positive is
    // logged as an error and left out.
    static void LoadAchievementList(const AchievementList& list);
    // Applies the saved state to the achievements of the list (saved ids the list does not hold
    // are dropped; progress is kept within 0..target). No file, or one that cannot be read:
    // everything stays locked.
    static void LoadSavedAchievements();
    // Writes every achievement's state; a file that cannot be written is logged as an error and
    // keeps its old content.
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
};

}  // namespace framework
