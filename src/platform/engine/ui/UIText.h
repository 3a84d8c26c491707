#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/TextAlignment.h"

namespace engine {

// A text label in its RectTransform: one line in a bitmap font, centred vertically and placed
// horizontally by its alignment; "\n" starts a new line.
class UIText final : public Behaviour {
public:
    std::string text;
    // A font file under assets/.
    std::string font = "fonts/bronto5x7.font";
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;
    // Screen pixels per font pixel, 1..8.
    int scale = 1;

    UIText() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("text", &UIText::text);
        t.Field("font", &UIText::font);
        t.Field("color", &UIText::color);
        t.Field("alignment", &UIText::alignment);
        t.Field("scale", &UIText::scale);
    }
};

}  // namespace engine
