#pragma once

#include <string>
#include <vector>

#include "platform/framework/achievements/Achievement.h"

namespace framework {

// The achievements of a game, set up in the level editor.
struct AchievementList {
    // Names the file the state is saved in (may be empty: the manager's default name).
    std::string AchievementsListID;
    std::vector<Achievement> Achievements;

    static void Reflect(auto& t) {
        t.Field("AchievementsListID", &AchievementList::AchievementsListID);
        t.Field("Achievements", &AchievementList::Achievements);
    }
};

}  // namespace framework
