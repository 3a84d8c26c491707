#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace framework {

// One achievement of a list: its definition (editor data) and its state.
struct Achievement {
    // Simple ones are unlocked at once; Progress ones when ProgressCurrent reaches ProgressTarget.
    enum class AchievementTypes { Simple = 0, Progress = 1 };

    std::string AchievementID;
    AchievementTypes AchievementType = AchievementTypes::Simple;
    std::string Title;
    std::string Description;
    // Sprites shown while locked and once unlocked ("ATLAS#NAME"; may be empty).
    std::string LockedImage;
    std::string UnlockedImage;
    std::int32_t ProgressTarget = 0;

    // State.
    bool UnlockedStatus = false;
    std::int32_t ProgressCurrent = 0;

    static void Reflect(auto& t) {
        t.Field("AchievementID", &Achievement::AchievementID);
        t.Field("AchievementType", &Achievement::AchievementType);
        t.Field("Title", &Achievement::Title);
        t.Field("Description", &Achievement::Description);
        t.Field("LockedImage", &Achievement::LockedImage);
        t.Field("UnlockedImage", &Achievement::UnlockedImage);
        t.Field("ProgressTarget", &Achievement::ProgressTarget);
    }
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::Achievement::AchievementTypes> {
    using T = framework::Achievement::AchievementTypes;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Simple, "Simple"}, {T::Progress, "Progress"}};
};
