/*
 * Turns the canvases' object trees into one sequence of visit calls, back to front. Walk first
 * gathers and sorts the root canvases, then WalkObject descends from each. Every element starts
 * from its parent's finished values, passed down the recursion by copy, so one branch cannot
 * affect its siblings. The visitor must not destroy objects or change child lists, since the walk
 * holds raw pointers and iterates those lists while calling it.
 */
#include "platform/engine/ui/UITree.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/ActiveComponents.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

// Starts at the parent, so a canvas never counts as its own ancestor. A disabled canvas above is
// ignored, which lets an enabled one nested in it become a root.
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

void WalkObject(GameObject& object, const UIElement& parent, const std::function<void(const UIElement&)>& visit) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    UIElement element{&object, parent.rect, parent.alpha, parent.receivesPointer};
    if (const RectTransform* own = object.GetComponent<RectTransform>()) element.rect = own->Resolve(parent.rect);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Fades multiply down the tree: a 0.5 group inside a 0.5 group gives 0.25. Pointer
        // blocking is one-way, so an inner group cannot restore presses that an outer one turned
        // off.
        element.alpha *= group->ClampedAlpha();
        element.receivesPointer = element.receivesPointer && group->blocksRaycasts;
    }
    visit(element);
    for (const auto& child : object.children()) WalkObject(*child, element, visit);
}

}  // namespace

void UITree::Walk(Engine& engine, Vector2 screenSize, const std::function<void(const UIElement&)>& visit) {
    static ActiveComponents<Canvas> canvases;
    std::vector<std::pair<int, GameObject*>> roots;
    for (const Ref<Canvas>& ref : canvases.Find(engine)) {
        const Canvas* canvas = ref.get();
        // The first canvas of each object, as a look-up by type finds it.
        if (!canvas || !canvas->enabled() || canvas != canvas->gameObject().GetComponent<Canvas>()) continue;
        if (!HasCanvasAbove(canvas->gameObject())) roots.emplace_back(canvas->sortingOrder, &canvas->gameObject());
    }
    // Only sortingOrder is compared, so stability is what keeps ties in the order found.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const UIElement screen{nullptr, {0.f, 0.f, screenSize.x, screenSize.y}, 1.f, true};
    for (const auto& [order, root] : roots) {
        // The canvas itself always covers the screen, whatever RectTransform it carries.
        UIElement rootElement = screen;
        rootElement.object = root;
        if (const CanvasGroup* group = root->GetComponent<CanvasGroup>(); group && group->enabled()) {
            rootElement.alpha = group->ClampedAlpha();
            rootElement.receivesPointer = group->blocksRaycasts;
        }
        visit(rootElement);
        for (const auto& child : root->children()) WalkObject(*child, rootElement, visit);
    }
}

}  // namespace engine
