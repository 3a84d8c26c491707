/*
 * Drives component callbacks from a few flags: awoken_ lets Awake run once, live_ pairs OnEnable
 * with OnDisable, and destroyed_ ends it all. Each flag changes before its callback runs, so a
 * callback that re-enters these methods sees the new state. Tree walks go parent first and apply
 * the component rules at each object.
 */
#include "platform/engine/core/Lifecycle.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/StepGuard.h"

namespace engine {

// A child switched off by itself is skipped with everything below it. Activate marks the subtree
// before any Awake, so callbacks already see the final flags.
void Lifecycle::MarkActive(GameObject& object, bool active) {
    object.activeInHierarchy_ = active;
    for (const auto& child : object.children_)
        if (child->activeSelf_) MarkActive(*child, active);
}

void Lifecycle::WakeAndEnable(Component& c) {
    Engine& engine = Engine::Current();
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Checked again after Awake, which may have disabled, retired or deactivated the component, or
    // already enabled it through a nested call.
    if (c.destroyed_ || !c.enabled_ || c.live_ || !c.gameObject_->activeInHierarchy_) return;
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    c.live_ = true;
    engine.frameLoop().QueueStart(c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Activate(GameObject& root) {
    MarkActive(root, true);
    // Steps may add components or children, or deactivate what comes next: walk by index and
    // look again at each object before its components run.
    auto visit = [](auto& self, GameObject& object) -> void {
        if (!object.activeInHierarchy_) return;
        for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) WakeAndEnable(*object.components_[i]);
        for (std::size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
    };
    visit(visit, root);
}

void Lifecycle::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    // Awake again, so that switched back on (a pooled object handed out anew) it steps at once.
    if (c.asleep_)
        if (Engine* engine = Engine::TryCurrent()) engine->region().Wake(*c.gameObject_);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::EndRoutinesBelow(GameObject& object) {
    for (const auto& c : object.components_) Engine::Current().routines().StopAll(*c);
    for (const auto& child : object.children_) EndRoutinesBelow(*child);
}

void Lifecycle::Deactivate(GameObject& root) {
    auto visit = [](auto& self, GameObject& object) -> void {
        if (!object.activeInHierarchy_) return;
        object.activeInHierarchy_ = false;
        for (std::size_t i = 0; i < object.components_.size(); ++i) Disable(*object.components_[i]);
        for (std::size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
    };
    visit(visit, root);
    // Covers disabled components too, and comes after the OnDisable calls, so routines started in
    // them also end.
    EndRoutinesBelow(root);
}

void Lifecycle::WakeAdded(Component& component) {
    if (component.gameObject_->activeInHierarchy_) WakeAndEnable(component);
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // Until the component is awake on an active object only the wish is stored; WakeAndEnable
    // reads it later.
    if (!c.awoken_ || !c.gameObject_->activeInHierarchy_) return;
    if (enabled) WakeAndEnable(c);
    else Disable(c);
}

void Lifecycle::Retire(Component& c) {
    if (c.destroyed_) return;
    Disable(c);
    // Set before OnDestroy, so a nested Retire returns at once and nothing enables the component
    // again.
    c.destroyed_ = true;
    if (Engine* engine = Engine::TryCurrent()) {
        engine->routines().StopAll(c);
        if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        engine->frameLoop().Unregister(c);
    }
}

void Lifecycle::Retire(GameObject& root) {
    // Deactivating first gives the whole subtree its OnDisable calls before the first OnDestroy.
    if (root.activeInHierarchy_) Deactivate(root);
    auto visit = [](auto& self, GameObject& object) -> void {
        for (std::size_t i = 0; i < object.components_.size(); ++i) Retire(*object.components_[i]);
        for (std::size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
    };
    visit(visit, root);
}

}  // namespace engine
