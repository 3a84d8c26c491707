/*
 * Puts the scene's title into its label once, on waking.
 */
#include "flow/BrontovexLevelTitle.h"

namespace brontovex {

void BrontovexLevelTitle::Awake() {
    if (engine::UIText* label = Text.get()) label->text = Title;
}

}  // namespace brontovex
