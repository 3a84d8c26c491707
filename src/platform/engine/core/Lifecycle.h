#pragma once

namespace engine {

class Component;
class GameObject;

// The engine's activation rules: who gets Awake, OnEnable, OnDisable and OnDestroy, and when.
class Lifecycle {
public:
    // The object has just become active in hierarchy (or was created active in a scene).
    static void Activate(GameObject& object);
    // The object is about to stop being active in hierarchy.
    static void Deactivate(GameObject& object);
    // A component added to an object that is already active in hierarchy.
    static void WakeAdded(Component& component);
    static void SetEnabled(Component& component, bool enabled);
    // OnDisable (when live), OnDestroy (when awake) and release of everything the engine holds
    // for the object and its descendants; the caller deletes them afterwards.
    static void Retire(GameObject& object);
    static void Retire(Component& component);

private:
    static void MarkActive(GameObject& object, bool active);
    static void WakeAndEnable(Component& component);
    static void Disable(Component& component);
    static void EndRoutinesBelow(GameObject& object);
};

}  // namespace engine
