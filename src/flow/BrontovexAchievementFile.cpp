/*
 * Converts achievement states to and from a serialized record and passes it to SaveLoadManager. A
 * SaveFileError is handled here in both directions, so callers see a logged error on saving and an
 * empty result on loading.
 */
#include "flow/BrontovexAchievementFile.h"

#include "platform/engine/core/Log.h"
#include "progress/CorruptSaveFile.h"
#include "progress/SaveLoadManager.h"
#include "progress/SerializedAchievements.h"

namespace brontovex {

namespace {

constexpr const char* kLogPrefix = "[BrontovexAchievementRules] ";

}  // namespace

void BrontovexAchievementFile::Save(const std::string& fileName, const std::string& folderName,
                                    const std::vector<framework::AchievementState>& states) {
    SerializedAchievements record;
    // The list is optional in the record, so it has to be created before anything is appended.
    // With no states, an empty list is saved.
    record.Achievements.emplace();
    // The fields are filled by position, so this order and the one in Load must follow the
    // declarations of the two structs.
    for (const framework::AchievementState& s : states)
        record.Achievements->push_back({s.AchievementID, s.UnlockedStatus, s.ProgressCurrent});
    try {
        SaveLoadManager::Save(record, fileName, folderName);
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string(kLogPrefix) + "the achievements could not be saved: " + e.what());
    }
}

std::optional<std::vector<framework::AchievementState>> BrontovexAchievementFile::Load(const std::string& fileName,
                                                                                       const std::string& folderName) {
    std::optional<SerializedAchievements> saved;
    try {
        saved = SaveLoadManager::LoadAs<SerializedAchievements>(fileName, folderName);
    } catch (const SaveFileError& e) {
        CorruptSaveFile::MoveAsideAndLog(kLogPrefix, e.path(), e.reason());
        return std::nullopt;
    }
    // No value means there was no file to read, whereas a record without a list gives an empty
    // vector below.
    if (!saved) return std::nullopt;
    std::vector<framework::AchievementState> states;
    if (saved->Achievements)
        for (const SerializedAchievement& a : *saved->Achievements)
            states.push_back({a.AchievementID, a.UnlockedStatus, a.ProgressCurrent});
    return states;
}

}  // namespace brontovex
