#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIImage.h"

namespace brontovex {

// An entry of the level-selection screen: one image per star of its level, tinted by whether
// that star has been found. The button that plays the level is a LevelSelector beside it.
class BrontovexAdventureLevel : public engine::Behaviour {
public:
    // Editor fields.
    std::string SceneName;
    // In star order; at most as many as the level has stars.
    std::vector<engine::Ref<engine::UIImage>> Stars;
    engine::Color StarOffColor;
    engine::Color StarOnColor;

    BrontovexAdventureLevel() { DeclareNoFrameSteps(); }

    // Before the first frame: InitialSetup.
    void Start() override { InitialSetup(); }

    static void Reflect(auto& t) {
        t.Field("SceneName", &BrontovexAdventureLevel::SceneName);
        t.Field("Stars", &BrontovexAdventureLevel::Stars);
        t.Field("StarOffColor", &BrontovexAdventureLevel::StarOffColor);
        t.Field("StarOnColor", &BrontovexAdventureLevel::StarOnColor);
    }

protected:
    // Tints each star image from the saved progress of every record named SceneName; with no
    // such record the images keep their tint.
    virtual void InitialSetup();
};

}  // namespace brontovex
