#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/ui/MoveDirection.h"

namespace engine {

// A user-interface element that the EventSystem can select, move from by keyboard or gamepad,
// submit and press with a pointer. Buttons and sliders derive from it.
//
// Derived elements replace the virtual steps below; each says when it is called and what the
// default does.
class Selectable : public Behaviour {
public:
    // How navigation leaves this element: to the nearest usable element in the direction
    // (Automatic), only to the neighbour set for that direction (Explicit), or not at all (None).
    enum class Navigation { Automatic = 0, Explicit = 1, None = 2 };

    Navigation navigation = Navigation::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    // Whether the element itself takes input now. The default is true; a disabled button says no.
    virtual bool IsInteractable() const { return true; }
    // Whether keyboard and gamepad navigation may select it. The default is true; an on-screen
    // stick, used by touch alone, says no.
    virtual bool AcceptsNavigation() const { return true; }
    // Usable: interactable, enabled, on an active object and under no group that forbids it.
    bool IsUsable() const;

    // The EventSystem's submit while this element is selected. The default does nothing.
    virtual void OnSubmit() {}
    // A navigation event while selected, before the selection moves; returning true keeps the
    // selection here (a slider takes left and right). The default returns false.
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }
    // A pointer press begins on the element, at that screen position. The default does nothing.
    virtual void OnPointerPress(Vector2 /*position*/) {}
    // The pointer pressed on this element moves. The default does nothing.
    virtual void OnPointerDrag(Vector2 /*position*/) {}
    // The press that began on this element ends. The default does nothing.
    virtual void OnPointerRelease(Vector2 /*position*/) {}

    // The explicit neighbour for a direction (may be empty).
    Selectable* ExplicitNeighbour(MoveDirection direction) const;

    // Makes this element the EventSystem's current selection.
    void Select();

    static void Reflect(auto& t) {
        t.Field("navigation", &Selectable::navigation);
        t.Field("selectOnUp", &Selectable::selectOnUp);
        t.Field("selectOnDown", &Selectable::selectOnDown);
        t.Field("selectOnLeft", &Selectable::selectOnLeft);
        t.Field("selectOnRight", &Selectable::selectOnRight);
        t.Method("Select", &Selectable::Select);
    }
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::Selectable::Navigation> {
    using T = engine::Selectable::Navigation;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Automatic, "Automatic"}, {T::Explicit, "Explicit"}, {T::None, "None"}};
};
