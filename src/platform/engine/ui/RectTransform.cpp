/*
 * Computes screen rectangles by recursing up to a Canvas or a root object, then resolving anchors
 * and offsets on the way back down.
 */
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

namespace {

float Finite(float v) { return std::isfinite(v) ? v : 0.f; }

}  // namespace

UIRect RectTransform::Resolve(const UIRect& parent) const {
    // With the default anchors and offsets in a 480 by 270 parent at the origin, left is 240 - 20
    // = 220 and right 260, giving a width of 40.
    const float left = parent.x + Finite(anchorMin.x) * parent.width + Finite(offsetMin.x);
    const float top = parent.y + Finite(anchorMin.y) * parent.height + Finite(offsetMin.y);
    const float right = parent.x + Finite(anchorMax.x) * parent.width + Finite(offsetMax.x);
    const float bottom = parent.y + Finite(anchorMax.y) * parent.height + Finite(offsetMax.y);
    // Crossed corners give a zero size, never a negative one.
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

UIRect RectTransform::ScreenRectOf(const GameObject& object, Vector2 screenSize) {
    if (object.GetComponent<Canvas>() || !object.parent()) return {0.f, 0.f, screenSize.x, screenSize.y};
    const UIRect parent = ScreenRectOf(*object.parent(), screenSize);
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own ? own->Resolve(parent) : parent;
}

}  // namespace engine
