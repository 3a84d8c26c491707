#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace framework {

// An achievement was just unlocked: the announcement that displays show.
struct AchievementUnlockedEvent {
    static constexpr std::string_view EventTypeName = "AchievementUnlockedEvent";

    std::string AchievementID;
    std::string Title;

    nlohmann::json Describe() const { return {{"achievementID", AchievementID}, {"title", Title}}; }
};

}  // namespace framework
