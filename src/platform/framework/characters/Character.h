#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/characters/AnimatorParameterSet.h"
#include "platform/framework/characters/CharacterStates.h"
#include "platform/framework/characters/StateMachine.h"

namespace framework {

class CharacterAbility;
class Health;
class PlatformerController;

// A player-controlled or AI character: its kind, its condition and movement state machines, and
// the abilities on its object, which it runs every frame (early pass, normal pass, late pass,
// then the animator update).
class Character : public engine::Behaviour {
public:
    enum class CharacterTypes { Player = 0, AI = 1 };

    CharacterTypes CharacterType = CharacterTypes::AI;
    // Which player this is, for multi-player levels.
    std::string PlayerID = "Player1";
    // The animator driven by this character and its abilities; empty: the one on this object.
    engine::Ref<engine::Animator> CharacterAnimator;

    StateMachine<CharacterStates::MovementStates> MovementState{CharacterStates::MovementStates::Idle};
    StateMachine<CharacterStates::CharacterConditions> ConditionState{CharacterStates::CharacterConditions::Normal};

    static void Reflect(auto& t) {
        t.Field("CharacterType", &Character::CharacterType);
        t.Field("PlayerID", &Character::PlayerID);
        t.Field("CharacterAnimator", &Character::CharacterAnimator);
        t.Value("ConditionState", [](const Character& c) { return c.ConditionState.CurrentState; });
        t.Value("MovementState", [](const Character& c) { return c.MovementState.CurrentState; });
        t.Method("Freeze", &Character::Freeze);
        t.Method("UnFreeze", &Character::UnFreeze);
    }

    // Runs Initialization, so that abilities and healths starting after it find it bound.
    void Awake() override;
    // Collects the abilities again: those added after Awake join before the first frame.
    void Start() override;
    // Every frame: the abilities' early, normal and late passes, then UpdateAnimators.
    void Update() override;
    // Any character but a player's (the view follows the player) while its controller may.
    bool MaySleep() const override;

    // Called by Awake. The default binds the controller, the animator, the health and the
    // abilities of this object and registers the character's own animator parameters
    // ("Alive", "Grounded", "Idle", "xSpeed", "ySpeed").
    virtual void Initialization();
    // Called every frame after the abilities' passes. The default sets the character's own
    // parameters, then calls each enabled and initialized ability's UpdateAnimator.
    virtual void UpdateAnimators();
    // Called by the controller each frame once it has moved the character: every enabled and
    // initialized ability's AfterMoveProcessAbility.
    void AfterMove();
    // Called when the character dies. The default calls every ability's ResetAbility.
    virtual void Reset();
    // Puts a dead (or living) character back in play at `position`: activates its object,
    // revives its health, resets its speed and sets its conditions back to Normal and Idle.
    virtual void RespawnAt(engine::Vector3 position);

    // Stops the character: gravity off and no force for its controller, condition Frozen.
    void Freeze();
    // Gravity back on for its controller, condition Normal (a dead character stays Dead).
    void UnFreeze();

    // Collects the abilities on this object, in component order.
    void CacheAbilities();

    engine::Animator* animator() const { return _animator.get(); }
    PlatformerController* controller() const;
    Health* health() const;
    const std::vector<engine::Ref<CharacterAbility>>& abilities() const { return abilities_; }
    // The animator parameters known to exist; abilities register theirs here.
    AnimatorParameterSet& animatorParameters() { return animatorParameters_; }
    const AnimatorParameterSet& animatorParameters() const { return animatorParameters_; }

protected:
    // The abilities that take part in this frame: enabled and initialized.
    std::vector<CharacterAbility*> ActiveAbilities() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<PlatformerController> _controller;
    engine::Ref<Health> health_;
    std::vector<engine::Ref<CharacterAbility>> abilities_;
    AnimatorParameterSet animatorParameters_;

private:
    int aliveParameter_ = 0;
    int groundedParameter_ = 0;
    int idleParameter_ = 0;
    int xSpeedParameter_ = 0;
    int ySpeedParameter_ = 0;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::Character::CharacterTypes> {
    static constexpr std::pair<framework::Character::CharacterTypes, std::string_view> entries[] = {
        {framework::Character::CharacterTypes::Player, "Player"}, {framework::Character::CharacterTypes::AI, "AI"}};
};
