#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/ui/TouchButton.h"

namespace brontovex {

// An entry of the level-selection screen: one image per star of its level, tinted by whether
// that star has been found. The button that plays the level is a LevelSelector beside it. A
// level not unlocked yet (the first level of the list always is) shows LockedSign in place of
// its stars, and its play button cannot be pressed or selected.
class BrontovexAdventureLevel : public engine::Behaviour {
public:
    // Editor fields.
    std::string SceneName;
    // In star order; at most as many as the level has stars.
    std::vector<engine::Ref<engine::UIImage>> Stars;
    engine::Color StarOffColor;
    engine::Color StarOnColor;
    // May be empty.
    engine::Ref<framework::TouchButton> PlayButton;
    engine::Ref<engine::GameObject> LockedSign;

    BrontovexAdventureLevel() { DeclareNoFrameSteps(); }

    // Before the first frame: InitialSetup.
    void Start() override { InitialSetup(); }

    static void Reflect(auto& t) {
        t.Field("SceneName", &BrontovexAdventureLevel::SceneName);
        t.Field("Stars", &BrontovexAdventureLevel::Stars);
        t.Field("StarOffColor", &BrontovexAdventureLevel::StarOffColor);
        t.Field("StarOnColor", &BrontovexAdventureLevel::StarOnColor);
        t.Field("PlayButton", &BrontovexAdventureLevel::PlayButton);
        t.Field("LockedSign", &BrontovexAdventureLevel::LockedSign);
        t.Value("Unlocked", [](const BrontovexAdventureLevel& l) { return l.unlocked_; });
    }

protected:
    // Tints each star image from the saved progress of every record named SceneName; with no
    // such record the images keep their tint. Then shows the lock as the first record says.
    virtual void InitialSetup();

private:
    bool unlocked_ = true;
};

}  // namespace brontovex
