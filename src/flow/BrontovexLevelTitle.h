#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"

namespace brontovex {

// Writes the level's title into the HUD's title label when the level starts, so that every level
// shares one HUD and names only its title (the level table's title, checked by the level table
// test).
class BrontovexLevelTitle : public engine::Behaviour {
public:
    std::string Title;
    engine::Ref<engine::UIText> Text;

    BrontovexLevelTitle() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("Title", &BrontovexLevelTitle::Title);
        t.Field("Text", &BrontovexLevelTitle::Text);
    }

    // Sets the label's text; with no label, nothing happens.
    void Awake() override;
};

}  // namespace brontovex
