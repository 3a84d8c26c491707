#pragma once

#include <string>
#include <string_view>

#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"
#include "progress/StarFlags.h"
#include "progress/StarFlagsMember.h"

namespace brontovex {

// The saved state of one level.
struct SceneProgress {
    std::string SceneName;  // the key of every lookup
    bool LevelComplete = false;
    bool LevelUnlocked = false;
    StarFlags CollectedStars;  // one per star of the level; its length is level data

    // Clears both flags and every star; the name and the number of stars stay.
    void Reset();

    bool operator==(const SceneProgress&) const = default;

    // The members, in save-file order; also the record's fields in scene data.
    static void Reflect(auto& t) {
        t.Field("SceneName", &SceneProgress::SceneName);
        t.Field("LevelComplete", &SceneProgress::LevelComplete);
        t.Field("LevelUnlocked", &SceneProgress::LevelUnlocked);
        t.Field("CollectedStars", &SceneProgress::CollectedStars);
    }
};

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<brontovex::SceneProgress> {
    static constexpr std::string_view name = "SceneProgress";
    static constexpr std::string_view library = framework::kSaveLibrary;
};
