#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/core/ComponentAllocator.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// A piece of behaviour or data attached to a GameObject. The engine calls the lifecycle steps
// below; each one runs inside the step guard, so an exception ends that step only.
class Component : public Object {
public:
    ~Component() override;

    // Components are kept together in memory; see ComponentAllocator.
    static void* operator new(std::size_t size) { return ComponentAllocator::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ComponentAllocator::Release(block, size); }
    // Over-aligned component types use the general allocator.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept { ::operator delete(block, alignment); }

    // Once, when the object is first active in hierarchy (at creation if it is active then).
    virtual void Awake() {}
    // Each time the component becomes enabled on an object active in hierarchy.
    virtual void OnEnable() {}
    // Once, before the first Update, after every Awake/OnEnable of the scene being created.
    virtual void Start() {}
    // Every frame while enabled and active. Components that keep the default are never called
    // again: the default tells the engine that this type has no per-frame step.
    virtual void Update();
    // Every frame after all Updates, with the same rule as Update.
    virtual void LateUpdate();
    // Each time the component stops being enabled and active; its listeners stop here.
    virtual void OnDisable() {}
    // Once, when the component or its object is destroyed (only if Awake ran).
    virtual void OnDestroy() {}
    // When a collider of an active object begins or stops overlapping a trigger on this object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // After a scenario or a tool has set an editor field of a component that is already awake.
    virtual void OnValidate() {}
    // Whether the frame may stop calling this component's Update and LateUpdate while its object
    // is far outside the camera's view (see ActiveRegion), as things stand now. The default is
    // no: a type says yes only when skipping its steps there changes nothing the game's rules
    // say about it (no countdown stops, nothing that must happen far away is missed).
    virtual bool MaySleep() const { return false; }
    // Whether the active region has taken it out of the frame's lists.
    bool asleep() const { return asleep_; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine's first part now, then resumes it from the engine's frame. The routine
    // belongs to this component: it ends when this object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    std::uint32_t typeIndex() const { return typeIndex_; }

protected:
    Component() = default;
    // For components with neither Update nor LateUpdate, so the frame never visits them.
    void DeclareNoFrameSteps() { wantsUpdate_ = wantsLateUpdate_ = false; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Lifecycle;
    friend class FrameLoop;
    friend class RoutineScheduler;
    friend class ActiveRegion;

    GameObject* gameObject_ = nullptr;
    std::uint32_t typeIndex_ = 0;
    std::uint32_t routineCount_ = 0;
    std::uint32_t updateSlot_ = kNoSlot;
    std::uint32_t lateUpdateSlot_ = kNoSlot;
    // Where it stands in the frame's lists: the order components were created in.
    std::uint64_t frameOrder_ = 0;
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool asleep_ = false;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
};

}  // namespace engine
