#pragma once

#include "platform/framework/achievements/AchievementStore.h"

namespace brontovex {

// The achievements file beside the progress file, through SaveLoadManager: one
// SerializedAchievements record. A file that cannot be read is treated like a broken progress
// file: logged, moved aside under a new name and read as no file, so play goes on and the next
// save starts afresh without overwriting it.
class BrontovexAchievementFile : public framework::AchievementStore {
public:
    void Save(const std::string& fileName, const std::string& folderName, const std::vector<framework::AchievementState>& states) override;
    std::optional<std::vector<framework::AchievementState>> Load(const std::string& fileName, const std::string& folderName) override;
};

}  // namespace brontovex
