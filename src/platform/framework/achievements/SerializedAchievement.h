/*
 * Describes one achievement record to the serializer: Reflect pairs each saved field name with a
 * member, and the TypeIdentity specialization supplies the type and library names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"

namespace framework {

// The saved state of one achievement, in the achievements file.
struct SerializedAchievement {
    std::string AchievementID;
    bool UnlockedStatus = false;
    std::int32_t ProgressCurrent = 0;

    bool operator==(const SerializedAchievement&) const = default;

    // A member added to the struct but not listed here would still count in operator==, yet
    // Reflect would not pass it on.
    static void Reflect(auto& t) {
        t.Field("AchievementID", &SerializedAchievement::AchievementID);
        t.Field("UnlockedStatus", &SerializedAchievement::UnlockedStatus);
        t.Field("ProgressCurrent", &SerializedAchievement::ProgressCurrent);
    }
};

}  // namespace framework

// Stands outside namespace framework because a specialization must be declared in a namespace that
// encloses its template.
template <>
struct nrbf::TypeIdentity<framework::SerializedAchievement> {
    static constexpr std::string_view name = "SerializedAchievement";
    static constexpr std::string_view library = framework::kSaveLibrary;
};
