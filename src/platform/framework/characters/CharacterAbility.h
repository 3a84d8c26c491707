#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/rendering/AnimatorControllerParameter.h"

namespace engine {
class Animator;
}

namespace framework {

class Character;
class FeedbackPlayer;
class Health;
class PlatformerController;

// A pluggable ability of a character (move, run, fly, attack, ...), on the character's object.
// The character runs it every frame in three passes and then lets it update the animator; the
// ability has no per-frame step of its own. Each overridable step below says when it is called
// and what the default does.
class CharacterAbility : public engine::Behaviour {
public:
    // Whether the ability may act at all; abilities test it in their passes.
    bool AbilityPermitted = true;
    engine::Ref<FeedbackPlayer> AbilityStartFeedbacks;
    engine::Ref<FeedbackPlayer> AbilityStopFeedbacks;

    static void Reflect(auto& t) {
        t.Field("AbilityPermitted", &CharacterAbility::AbilityPermitted);
        t.Field("AbilityStartFeedbacks", &CharacterAbility::AbilityStartFeedbacks);
        t.Field("AbilityStopFeedbacks", &CharacterAbility::AbilityStopFeedbacks);
        t.Value("AbilityInitialized", [](const CharacterAbility& a) { return a.AbilityInitialized(); });
    }

    // Before the first frame: runs Initialization.
    void Start() override { Initialization(); }

    // A short text shown with the component in the level editor; the default has none.
    virtual std::string HelpBoxText() { return {}; }
    // Called by Start. The default binds _character (on this object or a parent), its
    // _controller, _animator and health_, then, when there is an animator, calls
    // InitializeAnimatorParameters, and marks the ability initialized.
    virtual void Initialization();
    // Called by Initialization when the character has an animator; the default registers
    // nothing. Abilities register their parameters here with RegisterAnimatorParameter.
    virtual void InitializeAnimatorParameters() {}
    // Called by the character every frame, for every enabled and initialized ability, before
    // any ProcessAbility; the default does nothing.
    virtual void EarlyProcessAbility() {}
    // Called by the character every frame after the early pass and before the late pass; the
    // default does nothing.
    virtual void ProcessAbility() {}
    // Called by the character every frame after every ProcessAbility; the default does nothing.
    virtual void LateProcessAbility() {}
    // Called by the character each frame once its controller has moved it (Character::AfterMove);
    // the default does nothing. What corrects the place the move reached belongs here.
    virtual void AfterMoveProcessAbility() {}
    // Called by the character every frame after the passes, while it has an animator; the
    // default sets nothing.
    virtual void UpdateAnimator() {}
    // Called when the character dies (Character::Reset); the default does nothing.
    virtual void ResetAbility() {}
    // Sets AbilityPermitted.
    virtual void PermitAbility(bool abilityPermitted) { AbilityPermitted = abilityPermitted; }
    // Plays AbilityStartFeedbacks (if set) at the character's position.
    virtual void PlayAbilityStartFeedbacks();
    // Stops AbilityStartFeedbacks (if set).
    virtual void StopStartFeedbacks();
    // Plays AbilityStopFeedbacks (if set) at the character's position.
    virtual void PlayAbilityStopFeedbacks();

    bool AbilityInitialized() const { return abilityInitialized_; }

protected:
    // Sets `parameter` to the hash of `parameterName` and, when the animator has a parameter of
    // that name and type, adds it to the character's known parameters.
    void RegisterAnimatorParameter(const std::string& parameterName, engine::AnimatorControllerParameterType parameterType, int& parameter);
    // Where the character is (this object's place before Initialization binds it).
    engine::Vector3 CharacterPosition() const;

    engine::Ref<Character> _character;
    engine::Ref<PlatformerController> _controller;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Health> health_;
    bool abilityInitialized_ = false;
};

}  // namespace framework
