#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// The root of a user interface in screen space: it covers the whole screen, and its descendants
// are laid out by their RectTransforms and drawn over the world in hierarchy order (a later
// sibling on top). Canvases are drawn by sortingOrder, lower first; a Canvas inside another
// counts as part of it.
class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;

    Canvas() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }
};

}  // namespace engine
