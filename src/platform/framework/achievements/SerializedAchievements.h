/*
 * Wraps the list of achievement records in one root object and gives that root its own type and
 * library names.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/framework/achievements/SerializedAchievement.h"
#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"

namespace framework {

// The root of the achievements file.
struct SerializedAchievements {
    // An absent list and an empty one are different values: operator== tells std::nullopt from an
    // empty vector.
    std::optional<std::vector<SerializedAchievement>> Achievements;

    bool operator==(const SerializedAchievements&) const = default;

    static void Reflect(auto& t) { t.Field("Achievements", &SerializedAchievements::Achievements); }
};

}  // namespace framework

template <>
struct nrbf::TypeIdentity<framework::SerializedAchievements> {
    static constexpr std::string_view name = "SerializedAchievements";
    static constexpr std::string_view library = framework::kSaveLibrary;
};
