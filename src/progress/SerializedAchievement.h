/*
 * Defines the saved form of one achievement, an identifier with an unlocked flag and a progress
 * number, and the type name and library it is stored under.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serialization/TypeIdentity.h"
#include "progress/SaveLibrary.h"

namespace brontovex {

// The saved state of one achievement, in the achievements file.
struct SerializedAchievement {
    std::string AchievementID;
    bool UnlockedStatus = false;
    std::int32_t ProgressCurrent = 0;

    bool operator==(const SerializedAchievement&) const = default;

    // The visitor only needs a Field that takes a name and a member pointer, so this one list can
    // serve reading and writing alike.
    static void Reflect(auto& t) {
        t.Field("AchievementID", &SerializedAchievement::AchievementID);
        t.Field("UnlockedStatus", &SerializedAchievement::UnlockedStatus);
        t.Field("ProgressCurrent", &SerializedAchievement::ProgressCurrent);
    }
};

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<brontovex::SerializedAchievement> {
    static constexpr std::string_view name = "SerializedAchievement";
    static constexpr std::string_view library = brontovex::kSaveLibrary;
};
