/*
 * Connects an ability to the character that owns it and gives it shared helpers for animator
 * parameters and feedbacks. Initialization finds the character and takes the controller, health
 * and animator from it; the helpers then work on those references.
 */
#include "platform/framework/characters/CharacterAbility.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/Health.h"

namespace framework {

namespace {

// Starts at the object itself and climbs through its parents, so the nearest character wins; null
// when none is found up to the root.
Character* FindOwningCharacter(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (Character* character = o->GetComponent<Character>()) return character;
    return nullptr;
}

}  // namespace

void CharacterAbility::Initialization() {
    _character = FindOwningCharacter(gameObject());
    Character* character = _character.get();
    // Without a character the ability falls back to the components of its own object.
    engine::GameObject& owner = character ? character->gameObject() : gameObject();
    _controller = owner.GetComponent<PlatformerController>();
    health_ = owner.GetComponent<Health>();
    // The character's choice of animator is made in its own Initialization, which therefore has to
    // run before this one.
    _animator = character ? character->animator() : owner.GetComponent<engine::Animator>();
    if (_animator) InitializeAnimatorParameters();
    // Set last: Character leaves an ability out of its passes until this is true, so none runs
    // half bound.
    abilityInitialized_ = true;
}

void CharacterAbility::RegisterAnimatorParameter(const std::string& parameterName, engine::AnimatorControllerParameterType parameterType,
                                                 int& parameter) {
    if (Character* character = _character.get())
        character->animatorParameters().Register(_animator.get(), parameterName, parameterType, parameter);
    else parameter = engine::Animator::StringToHash(parameterName);
}

// Feedbacks play where the character stands, even when the ability sits on a child object with an
// offset.
engine::Vector3 CharacterAbility::CharacterPosition() const {
    const Character* character = _character.get();
    return character ? character->transform().position() : transform().position();
}

void CharacterAbility::PlayAbilityStartFeedbacks() {
    if (FeedbackPlayer* feedbacks = AbilityStartFeedbacks.get()) feedbacks->PlayFeedbacks(CharacterPosition());
}

void CharacterAbility::StopStartFeedbacks() {
    if (FeedbackPlayer* feedbacks = AbilityStartFeedbacks.get()) feedbacks->StopFeedbacks();
}

void CharacterAbility::PlayAbilityStopFeedbacks() {
    if (FeedbackPlayer* feedbacks = AbilityStopFeedbacks.get()) feedbacks->PlayFeedbacks(CharacterPosition());
}

}  // namespace framework
