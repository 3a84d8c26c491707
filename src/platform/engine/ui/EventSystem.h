#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/ui/MoveDirection.h"
#include "platform/engine/ui/UIRect.h"

namespace engine {

class Selectable;

// Routes the player's menu input to the user interface: it holds the current selection, moves
// it by the navigate axes (keyboard arrows, gamepad stick and pad), sends submit to it and
// cancel to the nearest CancelHandler above it, each frame while sendNavigationEvents is on.
// A CancelHandler marks the root of a screen: while the selection lies below one, navigation
// keeps to that screen. A selection whose control stops being usable (a button disabled as its
// screen opens) moves to the nearest usable one around it, so it never rests on a dead control.
// Pointer and touch presses go to the topmost element under them whatever that switch says: the
// frame's primary pointer (Input) going down, moving while down and going up, or a caller's.
// The first enabled EventSystem of the loaded scenes is the one in use.
class EventSystem final : public Behaviour {
public:
    // The switch that lets navigation, submit and cancel reach the selection.
    bool sendNavigationEvents = true;
    // Selected when the system starts; may be empty.
    Ref<GameObject> firstSelected;
    // The outline drawn around the selection while navigation events are on.
    Color highlightColor{1.f, 0.85f, 0.2f, 1.f};
    // The screen the user interface is laid out on for pointer positions, in pixels.
    Vector2 screenSize{480.f, 270.f};

    static EventSystem* Current();

    void Start() override;
    void Update() override;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // The selection's Selectable, when it has a usable one.
    Selectable* currentSelectable() const;
    // Selects `object`: itself when it carries a usable Selectable, otherwise the first usable
    // one below it, otherwise the object as it is (navigation then starts from inside it).
    // nullptr clears the selection.
    void SetSelectedGameObject(GameObject* object);

    // The events, as the frame's input or a caller sends them.
    void Navigate(MoveDirection direction);
    void Submit();
    void Cancel();
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);

    // The object a pointer at `position` reaches: the topmost element there that takes presses
    // (a Selectable, or an image that blocks them), or nullptr.
    GameObject* RaycastAt(Vector2 position) const;

    static void Reflect(auto& t) {
        t.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
        t.Field("firstSelected", &EventSystem::firstSelected);
        t.Field("highlightColor", &EventSystem::highlightColor);
        t.Field("screenSize", &EventSystem::screenSize);
        t.Value("selected", [](const EventSystem& e) {
            const GameObject* s = e.currentSelectedGameObject();
            return s ? s->Path() : std::string();
        });
        t.Method("Submit", &EventSystem::Submit);
        t.Method("Cancel", &EventSystem::Cancel);
        t.Method("Navigate", &EventSystem::Navigate);
    }

private:
    struct Placed {
        Selectable* selectable;
        UIRect rect;
    };
    // The usable selectables that navigation may reach, in drawing order, with their rectangles.
    std::vector<Placed> UsableSelectables() const;
    // The first usable selectable on or below `object` (any, for nullptr).
    Selectable* FirstUsableUnder(const GameObject* object) const;
    // The root of the screen `object` lies on: its nearest enabled CancelHandler, or nullptr.
    static const GameObject* ScreenOf(const GameObject& object);
    // A selection on a control that is no longer usable moves to the first usable one under its
    // nearest ancestor that has one.
    void LeaveUnusableSelection();
    // The axes' direction this frame: the stronger of the two when it is pushed at least halfway.
    static std::optional<MoveDirection> AxisDirection();
    // Sends the changes of the frame's primary pointer since the last frame as presses.
    void FollowDevicePointer();

    Ref<GameObject> selected_;
    Ref<Selectable> pressed_;
    std::optional<MoveDirection> heldDirection_;
    // Where the device pointer was down last frame.
    std::optional<Vector2> devicePointer_;
};

}  // namespace engine
