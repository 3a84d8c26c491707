#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"

namespace brontovex {

// The player's standing with respect to the rewarded video.
enum class AdStates : std::int32_t {
    NeedsToWatch = 0,  // a game over happened; continuing requires a rewarded video
    Normal = 1,
    WatchedFullAd = 2,  // the last video was watched to the end; the hero gets an overshield
};

}  // namespace brontovex

template <>
struct engine::EnumNames<brontovex::AdStates> {
    static constexpr std::pair<brontovex::AdStates, std::string_view> entries[] = {
        {brontovex::AdStates::NeedsToWatch, "NeedsToWatch"},
        {brontovex::AdStates::Normal, "Normal"},
        {brontovex::AdStates::WatchedFullAd, "WatchedFullAd"},
    };
};

template <>
struct nrbf::TypeIdentity<brontovex::AdStates> {
    static constexpr std::string_view name = "BrontovexProgressManager+AdStates";
    static constexpr std::string_view library = framework::kSaveLibrary;
    static constexpr bool IsDefined(brontovex::AdStates value) { return !engine::EnumName(value).empty(); }
};
