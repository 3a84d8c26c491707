#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine {

// The (trigger, other collider) pairs that are in contact, by their objects' handles, kept in
// one sorted list so that a step's overlaps are merged into it in one pass.
class TriggerPairs {
public:
    using Key = std::pair<ObjectHandle, ObjectHandle>;
    struct Changes {
        std::vector<Key> exited;
        std::vector<Key> entered;
    };

    // Takes the pairs overlapping after a step, in any order and possibly repeated (the list is
    // sorted in place). Returns the pairs that stopped and began overlapping, each in key order.
    // A scripted pair stays until scripted out, or until it has overlapped and separated.
    [[nodiscard]] Changes Update(std::vector<Key>& overlapping);
    // Returns whether the pair is new.
    [[nodiscard]] bool ScriptEnter(const Key& key);
    void ScriptExit(const Key& key);

    [[nodiscard]] std::size_t size() const { return pairs_.size(); }
    template <class Visit>
    void ForEachKey(Visit&& visit) const {
        for (const Pair& pair : pairs_) visit(pair.key);
    }

private:
    struct Pair {
        Key key;
        bool scripted = false;
    };
    std::vector<Pair>::iterator Find(const Key& key);

    std::vector<Pair> pairs_;
    // The next list, built beside the current one; kept to reuse its memory.
    std::vector<Pair> next_;
};

}  // namespace engine
