/*
 * Defines the record that holds the list of saved achievements, with its field list and the type
 * identity it is stored under.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/serialization/TypeIdentity.h"
#include "progress/SaveLibrary.h"
#include "progress/SerializedAchievement.h"

namespace brontovex {

// The root of the achievements file.
struct SerializedAchievements {
    // Optional so that an absent list stays distinct from an empty one; the two also compare
    // unequal.
    std::optional<std::vector<SerializedAchievement>> Achievements;

    bool operator==(const SerializedAchievements&) const = default;

    static void Reflect(auto& t) { t.Field("Achievements", &SerializedAchievements::Achievements); }
};

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<brontovex::SerializedAchievements> {
    static constexpr std::string_view name = "SerializedAchievements";
    static constexpr std::string_view library = brontovex::kSaveLibrary;
};
