/*
 * Filters animator writes through a set of ids gathered by Register. A setter passes its value on
 * only when there is an animator and the id is in the set.
 */
#include "platform/framework/characters/AnimatorParameterSet.h"

#include "platform/engine/rendering/Animator.h"

namespace framework {

bool AnimatorParameterSet::Register(const engine::Animator* animator, std::string_view name, engine::AnimatorControllerParameterType type,
                                    int& id) {
    // The id is written before the check, so the caller's field holds the hash even on failure;
    // being absent from known_, it makes the setters do nothing.
    id = engine::Animator::StringToHash(name);
    if (!animator || !animator->HasParameter(id, type)) return false;
    known_.insert(id);
    return true;
}

void AnimatorParameterSet::SetBool(engine::Animator* animator, int id, bool value) const {
    if (animator && Contains(id)) animator->SetBool(id, value);
}

void AnimatorParameterSet::SetTrigger(engine::Animator* animator, int id) const {
    if (animator && Contains(id)) animator->SetTrigger(id);
}

void AnimatorParameterSet::SetFloat(engine::Animator* animator, int id, float value) const {
    if (animator && Contains(id)) animator->SetFloat(id, value);
}

void AnimatorParameterSet::SetInteger(engine::Animator* animator, int id, int value) const {
    if (animator && Contains(id)) animator->SetInteger(id, value);
}

}  // namespace framework
