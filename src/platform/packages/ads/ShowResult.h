/*
 * Defines the two enums used between the ad service, its settings and its listeners, each with a
 * table that pairs its values with their text.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/scene/EnumNames.h"

namespace adsclient {

// How an ad on screen ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// Where the banner sits on the screen.
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

}  // namespace adsclient

template <>
struct engine::EnumNames<adsclient::ShowResult> {
    // ParseResult searches this table for the exact text, so "finished" in lower case is refused,
    // and a new result can be read from settings only once it has a pair here.
    static constexpr std::pair<adsclient::ShowResult, std::string_view> entries[] = {{adsclient::ShowResult::Failed, "Failed"},
                                                                                     {adsclient::ShowResult::Skipped, "Skipped"},
                                                                                     {adsclient::ShowResult::Finished, "Finished"}};
};

template <>
struct engine::EnumNames<adsclient::BannerPosition> {
    using P = adsclient::BannerPosition;
    // Describe prints the banner position through engine::EnumName, so a new position needs its
    // pair here too.
    static constexpr std::pair<P, std::string_view> entries[] = {
        {P::TopLeft, "TopLeft"},           {P::TopCenter, "TopCenter"},     {P::TopRight, "TopRight"}, {P::BottomLeft, "BottomLeft"},
        {P::BottomCenter, "BottomCenter"}, {P::BottomRight, "BottomRight"}, {P::Center, "Center"}};
};
