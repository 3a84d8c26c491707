#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"

namespace engine {

// A picture filling its RectTransform: the rectangle in `color`, or, with a sprite, the sprite
// centred in it at the largest whole scale that fits (at least 1), tinted by `color`.
class UIImage final : public Behaviour {
public:
    Color color = Color::white();
    // "ATLAS#NAME" as for SpriteRenderer; empty fills the rectangle.
    std::string sprite;
    // Whether a pointer press on it stops there (a screen's backdrop keeps presses off what lies
    // behind it).
    bool raycastTarget = true;

    UIImage() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("color", &UIImage::color);
        t.Field("sprite", &UIImage::sprite);
        t.Field("raycastTarget", &UIImage::raycastTarget);
        t.Value("enabled", [](const UIImage& i) { return i.enabled(); });
    }
};

}  // namespace engine
