#pragma once

#include <string_view>
#include <variant>

#include "platform/framework/achievements/SerializedAchievements.h"
#include "platform/framework/sound/SoundSettings.h"
#include "progress/Progress.h"

namespace brontovex {

using framework::SerializedAchievement;
using framework::SerializedAchievements;
using framework::SoundSettings;

// The root of a save file: the progress file, the achievements file or the sound settings file.
using SaveRecord = std::variant<Progress, SerializedAchievements, SoundSettings>;

// "Progress", "SerializedAchievements" or "SoundSettings".
inline std::string_view SaveRecordTypeName(const SaveRecord& record) {
    return std::visit([](const auto& root) -> std::string_view { return nrbf::TypeIdentity<std::decay_t<decltype(root)>>::name; }, record);
}

}  // namespace brontovex
