/*
 * Turns the pointer, the navigation axes and the submit and cancel buttons into a current
 * selection and into calls on the selected or pressed Selectable. Update runs once a frame:
 * pointer changes first, then the move away from an unusable selection, then navigation, submit
 * and cancel, so each step sees the selection the one before it left. Searches for a target walk
 * the laid-out UI tree afresh, while the selection, the pressed element, the held direction and
 * the last pointer position carry over between frames.
 */
#include "platform/engine/ui/EventSystem.h"

#include <cmath>
#include <utility>

#include "platform/engine/core/ActiveComponents.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/CancelHandler.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UITree.h"

namespace engine {

namespace {

// An object counts as below itself, so a search under an object can return that same object.
bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

Selectable* SelectableOn(const GameObject& object) {
    Selectable* s = object.GetComponent<Selectable>();
    return s && s->enabled() ? s : nullptr;
}

}  // namespace

// Gives the first enabled system of the current engine, or null when there is no engine or no
// enabled system.
EventSystem* EventSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    static ActiveComponents<EventSystem> systems;
    for (const Ref<EventSystem>& ref : systems.Find(*engine))
        if (EventSystem* system = ref.get(); system && system->enabled()) return system;
    return nullptr;
}

void EventSystem::Start() {
    if (GameObject* first = firstSelected.get()) SetSelectedGameObject(first);
}

void EventSystem::Update() {
    FollowDevicePointer();
    const std::optional<MoveDirection> direction = AxisDirection();
    // One push of the stick is one step: holding Right moves once, changing straight to Up moves
    // again, and returning to the centre allows another Right.
    const bool newDirection = direction && direction != heldDirection_;
    // Stored before the early return below, so a direction already held when navigation events are
    // switched on does not count as new.
    heldDirection_ = direction;
    LeaveUnusableSelection();
    if (!sendNavigationEvents) return;
    if (newDirection) Navigate(*direction);
    if (Input::GetButtonDown(InputAction::Submit)) Submit();
    if (Input::GetButtonDown(InputAction::Cancel)) Cancel();
}

void EventSystem::FollowDevicePointer() {
    const std::optional<Vector2> pointer = Input::current().pointer;
    // The old position is taken out and the new one stored before any handler runs. A release has
    // no position of its own, so it uses the last one known.
    const std::optional<Vector2> before = std::exchange(devicePointer_, pointer);
    if (pointer && !before) PointerDown(*pointer);
    else if (pointer && *pointer != *before) PointerMove(*pointer);
    else if (!pointer && before) PointerUp(*before);
}

std::optional<MoveDirection> EventSystem::AxisDirection() {
    const float x = Input::GetAxis(InputAxis::NavigateX), y = Input::GetAxis(InputAxis::NavigateY);
    constexpr float kHalfway = 0.5f;
    if (std::abs(x) < kHalfway && std::abs(y) < kHalfway) return std::nullopt;
    // The larger axis wins and a tie goes sideways: (0.5, 0.5) is Right, (0.6, -0.8) is Down.
    if (std::abs(x) >= std::abs(y)) return x < 0.f ? MoveDirection::Left : MoveDirection::Right;
    return y > 0.f ? MoveDirection::Up : MoveDirection::Down;
}

Selectable* EventSystem::currentSelectable() const {
    const GameObject* object = selected_.get();
    if (!object) return nullptr;
    Selectable* s = SelectableOn(*object);
    return s && s->IsUsable() ? s : nullptr;
}

// Selects the object itself if usable, otherwise the first usable element below it. If there is
// none the object is still selected, so that Navigate can search under it later and Cancel can
// climb from it.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (!object) {
        selected_ = nullptr;
        return;
    }
    if (Selectable* own = SelectableOn(*object); own && own->IsUsable()) {
        selected_ = object;
        return;
    }
    Selectable* inside = FirstUsableUnder(object);
    selected_ = inside ? &inside->gameObject() : object;
}

std::vector<EventSystem::Placed> EventSystem::UsableSelectables() const {
    std::vector<Placed> found;
    UITree::Walk(Engine::Current(), screenSize, [&](const UIElement& element) {
        if (Selectable* s = SelectableOn(*element.object); s && s->IsUsable() && s->AcceptsNavigation()) found.push_back({s, element.rect});
    });
    return found;
}

// The screen is the nearest object, from this one upwards, with an active CancelHandler; null
// means navigation is not confined.
const GameObject* EventSystem::ScreenOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CancelHandler* handler = o->GetComponent<CancelHandler>(); handler && handler->isActiveAndEnabled()) return o;
    return nullptr;
}

void EventSystem::LeaveUnusableSelection() {
    const GameObject* object = selected_.get();
    if (!object) return;
    const Selectable* own = SelectableOn(*object);
    // A selected object without an enabled Selectable, such as a screen's root, is left alone.
    if (!own || own->IsUsable()) return;
    // Widens the search one ancestor at a time, so a usable element close by is preferred to one
    // elsewhere. If no ancestor has one, the selection stays.
    for (const GameObject* around = object->parent(); around; around = around->parent())
        if (Selectable* next = FirstUsableUnder(around)) {
            selected_ = &next->gameObject();
            return;
        }
}

Selectable* EventSystem::FirstUsableUnder(const GameObject* object) const {
    for (const Placed& p : UsableSelectables())
        if (!object || IsBelow(p.selectable->gameObject(), *object)) return p.selectable;
    return nullptr;
}

void EventSystem::Navigate(MoveDirection direction) {
    Selectable* from = currentSelectable();
    if (!from) {
        // Nothing usable selected: the first element of the open screen (or of any) takes it.
        if (Selectable* first = FirstUsableUnder(selected_.get()); first) selected_ = &first->gameObject();
        else if (Selectable* any = FirstUsableUnder(nullptr)) selected_ = &any->gameObject();
        return;
    }
    // The element gets the direction first; when OnMove returns true the selection does not move.
    if (from->OnMove(direction)) return;
    if (from->navigation == Selectable::Navigation::None) return;
    if (from->navigation == Selectable::Navigation::Explicit) {
        // An explicit neighbour that is missing or unusable leaves the selection where it is; the
        // search by position below is not tried.
        if (Selectable* next = from->ExplicitNeighbour(direction); next && next->IsUsable()) selected_ = &next->gameObject();
        return;
    }
    std::vector<Placed> placed = UsableSelectables();
    // Keeps the move inside the open screen, even when elements of another one lie nearer.
    if (const GameObject* screen = ScreenOf(from->gameObject()))
        std::erase_if(placed, [screen](const Placed& p) { return !IsBelow(p.selectable->gameObject(), *screen); });
    UIRect fromRect;
    for (const Placed& p : placed)
        if (p.selectable == from) fromRect = p.rect;
    // The best is near along the direction and little off to the side; being off to the side
    // counts double, so a button straight ahead wins over a nearer one up a diagonal.
    const Vector2 axis = ScreenVector(direction);
    // Swapping the components gives the sideways axis; its sign does not matter, since the cost
    // takes the absolute value.
    const Vector2 across{axis.y, axis.x};
    Selectable* best = nullptr;
    float bestCost = 0.f;
    for (const Placed& p : placed) {
        if (p.selectable == from) continue;
        const Vector2 d = p.rect.Center() - fromRect.Center();
        const float along = Vector2::Dot(axis, d);
        // Drops elements behind or exactly level with the start, so navigation does not wrap
        // round.
        if (along <= 0.f) continue;
        // An element 100 straight ahead costs 100; one 60 ahead and 40 to the side costs 60 + 80 =
        // 140 and loses.
        const float cost = along + 2.f * std::abs(Vector2::Dot(across, d));
        if (!best || cost < bestCost) bestCost = cost, best = p.selectable;
    }
    if (best) selected_ = &best->gameObject();
}

void EventSystem::Submit() {
    if (Selectable* s = currentSelectable()) s->OnSubmit();
}

void EventSystem::Cancel() {
    for (GameObject* o = selected_.get(); o; o = o->parent())
        if (CancelHandler* handler = o->GetComponent<CancelHandler>(); handler && handler->isActiveAndEnabled()) {
            handler->OnCancel();
            // Stops at the nearest handler, so one cancel does not also reach the screens around
            // it.
            return;
        }
}

GameObject* EventSystem::RaycastAt(Vector2 position) const {
    GameObject* top = nullptr;
    UITree::Walk(Engine::Current(), screenSize, [&](const UIElement& element) {
        if (!element.receivesPointer || !element.rect.Contains(position)) return;
        const UIImage* image = element.object->GetComponent<UIImage>();
        // Each later match replaces the earlier one, so the last element visited, drawn on top, is
        // the hit. An enabled Selectable is hit even without an image.
        if (SelectableOn(*element.object) || (image && image->enabled() && image->raycastTarget)) top = element.object;
    });
    return top;
}

void EventSystem::PointerDown(Vector2 position) {
    pressed_ = nullptr;
    GameObject* hit = RaycastAt(position);
    // A press on a button's picture or caption is a press on the button.
    Selectable* target = nullptr;
    for (GameObject* o = hit; o && !target; o = o->parent()) target = SelectableOn(*o);
    // The climb ended at the nearest enabled Selectable; if that one is unusable the press is
    // dropped and is not offered to a parent.
    if (!target || !target->IsUsable()) return;
    selected_ = &target->gameObject();
    pressed_ = target;
    target->OnPointerPress(position);
}

void EventSystem::PointerMove(Vector2 position) {
    // Drags go to the element that took the press, even when the pointer has left its rectangle.
    if (Selectable* s = pressed_.get()) s->OnPointerDrag(position);
}

void EventSystem::PointerUp(Vector2 position) {
    Selectable* s = pressed_.get();
    // Cleared before the call, so the press is already over when the release handler runs.
    pressed_ = nullptr;
    if (s) s->OnPointerRelease(position);
}

}  // namespace engine
