#pragma once

#include <string_view>
#include <variant>

#include "progress/Progress.h"
#include "progress/SerializedAchievements.h"
#include "progress/SoundSettings.h"

namespace brontovex {

// The root of a save file: the progress file, the achievements file or the sound settings file.
using SaveRecord = std::variant<Progress, SerializedAchievements, SoundSettings>;

// "Progress", "SerializedAchievements" or "SoundSettings".
inline std::string_view SaveRecordTypeName(const SaveRecord& record) {
    return std::visit([](const auto& root) -> std::string_view { return nrbf::TypeIdentity<std::decay_t<decltype(root)>>::name; }, record);
}

}  // namespace brontovex
