#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/ui/UIRect.h"

namespace engine {

// Where a user-interface element sits inside its parent's rectangle (the screen, for a child of
// a Canvas): its corners are anchored at fractions of the parent's width and height (0,0 the
// top-left, 1,1 the bottom-right) and moved from there by offsets in pixels. Anchoring both
// corners to one point keeps a fixed size; anchoring them apart stretches with the screen, so a
// screen lays out on any aspect ratio.
class RectTransform final : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // Pixels from the anchored corners to the top-left and bottom-right corners.
    Vector2 offsetMin{-20.f, -10.f};
    Vector2 offsetMax{20.f, 10.f};

    RectTransform() { DeclareNoFrameSteps(); }

    // Anchors and offsets that are not finite are taken as zero, so bad data cannot spread NaNs.
    UIRect Resolve(const UIRect& parent) const;

    // The rectangle of `object` on a screen of that size: its own RectTransform (if any) inside
    // its parent's rectangle, up to the nearest Canvas, which covers the screen. An object without
    // a RectTransform takes its parent's rectangle.
    static UIRect ScreenRectOf(const GameObject& object, Vector2 screenSize);

    static void Reflect(auto& t) {
        t.Field("anchorMin", &RectTransform::anchorMin);
        t.Field("anchorMax", &RectTransform::anchorMax);
        t.Field("offsetMin", &RectTransform::offsetMin);
        t.Field("offsetMax", &RectTransform::offsetMax);
    }
};

}  // namespace engine
