#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace framework {

// The saved state of one achievement.
struct AchievementState {
    std::string AchievementID;
    bool UnlockedStatus = false;
    std::int32_t ProgressCurrent = 0;

    bool operator==(const AchievementState&) const = default;
};

// Where the achievement manager keeps its state: the game provides one on its save files.
class AchievementStore {
public:
    virtual ~AchievementStore() = default;
    // Writes the states to the file in the folder, replacing it.
    virtual void Save(const std::string& fileName, const std::string& folderName, const std::vector<AchievementState>& states) = 0;
    // The saved states, or nothing when there is no file or it cannot be read (the store reports
    // and keeps a broken file).
    virtual std::optional<std::vector<AchievementState>> Load(const std::string& fileName, const std::string& folderName) = 0;
};

}  // namespace framework
