#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/StepGuard.h"

namespace framework {

// A list of listeners without arguments (a health's OnHit, OnDeath, ...), called in the order
// they were added. A listener that fails is logged like any engine step and the others are
// still called. Listeners added while the list is being called are first called next time.
class Notification {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners_.push_back({engine::ObjectHandle{}, false, std::move(listener)}); }
    // A listener that belongs to a component or object: skipped once its owner is destroyed, so
    // a list that outlives its listeners never calls into a dead one.
    void AddListener(const engine::Object& owner, Listener listener) { listeners_.push_back({owner.handle(), true, std::move(listener)}); }

    void Invoke() const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (entry.owned && !engine::ObjectTable::Resolve(entry.owner)) continue;
            engine::Guarded(entry.listener);
        }
    }

    std::size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

private:
    struct Entry {
        engine::ObjectHandle owner;
        bool owned = false;
        Listener listener;
    };
    std::vector<Entry> listeners_;
};

}  // namespace framework
