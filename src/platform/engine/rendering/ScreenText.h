#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/rendering/TextAlignment.h"

namespace engine {

// A line of text in screen space (the HUD, labels), drawn over the world in a bitmap font. Its
// position is in screen pixels from the top-left corner to the top of the text.
class ScreenText final : public Behaviour {
public:
    std::string text;
    // A font file under assets/.
    std::string font = "fonts/bronto5x7.font";
    Color color = Color::white();
    Vector2 pixelPosition;
    TextAlignment alignment = TextAlignment::Left;
    // Screen pixels per font pixel, 1..8.
    int scale = 1;
    // Among screen texts, lower orders are drawn first.
    int sortingOrder = 0;

    ScreenText() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("text", &ScreenText::text);
        t.Field("font", &ScreenText::font);
        t.Field("color", &ScreenText::color);
        t.Field("pixelPosition", &ScreenText::pixelPosition);
        t.Field("alignment", &ScreenText::alignment);
        t.Field("scale", &ScreenText::scale);
        t.Field("sortingOrder", &ScreenText::sortingOrder);
    }
};

}  // namespace engine
