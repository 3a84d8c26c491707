#pragma once

#include <string_view>
#include <unordered_set>

#include "platform/engine/rendering/AnimatorControllerParameter.h"

namespace engine {
class Animator;
}

namespace framework {

// The animator parameters a character knows its animator has, by id (the hash of the name).
// Setters change a parameter only when it is known, so a character and its abilities can drive
// an animator that lacks some of their parameters without a warning each frame.
class AnimatorParameterSet {
public:
    // Sets `id` to the hash of `name`; when the animator has a parameter of that name and type,
    // the id becomes known. Returns whether it did.
    bool Register(const engine::Animator* animator, std::string_view name, engine::AnimatorControllerParameterType type, int& id);
    bool Contains(int id) const { return known_.contains(id); }
    void Clear() { known_.clear(); }

    void SetBool(engine::Animator* animator, int id, bool value) const;
    void SetTrigger(engine::Animator* animator, int id) const;
    void SetFloat(engine::Animator* animator, int id, float value) const;
    void SetInteger(engine::Animator* animator, int id, int value) const;

private:
    std::unordered_set<int> known_;
};

}  // namespace framework
