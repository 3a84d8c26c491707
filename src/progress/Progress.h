#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"
#include "progress/AdStates.h"
#include "progress/SceneProgress.h"

namespace brontovex {

// The root of the progress file. A fresh one has every field zero, false or null.
struct Progress {
    std::int32_t InitialMaximumLives = 0;  // reserved, always 0
    std::int32_t InitialCurrentLives = 0;  // reserved, always 0
    std::int32_t MaximumLives = 0;
    std::int32_t CurrentLives = 0;
    // The level list in play order; the file may hold no list, or null entries in it.
    std::optional<std::vector<std::optional<SceneProgress>>> Scenes;
    bool HasBeatenGame = false;
    AdStates AdState = AdStates::NeedsToWatch;

    bool operator==(const Progress&) const = default;

    static void Reflect(auto& t) {
        t.Field("InitialMaximumLives", &Progress::InitialMaximumLives);
        t.Field("InitialCurrentLives", &Progress::InitialCurrentLives);
        t.Field("MaximumLives", &Progress::MaximumLives);
        t.Field("CurrentLives", &Progress::CurrentLives);
        t.Field("Scenes", &Progress::Scenes);
        t.Field("HasBeatenGame", &Progress::HasBeatenGame);
        t.Field("AdState", &Progress::AdState);
    }
};

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<brontovex::Progress> {
    static constexpr std::string_view name = "Progress";
    static constexpr std::string_view library = framework::kSaveLibrary;
};
