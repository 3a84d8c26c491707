#pragma once

#include <functional>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/ui/UIRect.h"

namespace engine {

class Engine;
class GameObject;

// One element of the user interface as drawn: its screen rectangle, the alpha of the groups
// above it and whether pointer presses can reach it.
struct UIElement {
    GameObject* object = nullptr;
    UIRect rect;
    float alpha = 1.f;
    bool receivesPointer = true;
};

// Walks the active objects under every top-level Canvas in drawing order: canvases by
// sortingOrder (ties in hierarchy order), each depth first, a parent before its children.
class UITree {
public:
    static void Walk(Engine& engine, Vector2 screenSize, const std::function<void(const UIElement&)>& visit);
};

}  // namespace engine
