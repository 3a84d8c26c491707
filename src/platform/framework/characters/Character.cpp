/*
 * Drives a character through its frame and its life cycle. Initialization binds the sibling
 * components and registers the animator parameters. Update then runs the usable abilities in three
 * passes and passes the resulting state to the animator, while AfterMove gives them one more pass
 * once the controller has moved. Respawning, freezing and unfreezing change the condition state
 * and the controller's gravity and force together, so the two agree.
 */
#include "platform/framework/characters/Character.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"

namespace framework {

using Conditions = CharacterStates::CharacterConditions;
using Movements = CharacterStates::MovementStates;
using ParameterType = engine::AnimatorControllerParameterType;

void Character::Awake() { Initialization(); }

PlatformerController* Character::controller() const { return _controller.get(); }

Health* Character::health() const { return health_.get(); }

void Character::Start() { CacheAbilities(); }

void Character::Initialization() {
    _controller = GetComponent<PlatformerController>();
    health_ = GetComponent<Health>();
    _animator = CharacterAnimator ? CharacterAnimator.get() : GetComponent<engine::Animator>();
    // Initialization may run again with another animator, so ids known from the earlier one are
    // dropped before registering.
    animatorParameters_.Clear();
    engine::Animator* animator = _animator.get();
    animatorParameters_.Register(animator, "Alive", ParameterType::Bool, aliveParameter_);
    animatorParameters_.Register(animator, "Grounded", ParameterType::Bool, groundedParameter_);
    animatorParameters_.Register(animator, "Idle", ParameterType::Bool, idleParameter_);
    animatorParameters_.Register(animator, "xSpeed", ParameterType::Float, xSpeedParameter_);
    animatorParameters_.Register(animator, "ySpeed", ParameterType::Float, ySpeedParameter_);
    CacheAbilities();
}

// Runs from both Initialization and Start, so the list is emptied first; otherwise an ability
// would be listed twice and run twice per pass.
void Character::CacheAbilities() {
    abilities_.clear();
    for (CharacterAbility* ability : GetComponents<CharacterAbility>()) abilities_.emplace_back(ability);
}

// Skips references that no longer resolve as well as disabled abilities. An ability becomes
// initialized in its own Start, so until then it takes part in no pass.
std::vector<CharacterAbility*> Character::ActiveAbilities() const {
    std::vector<CharacterAbility*> active;
    for (const engine::Ref<CharacterAbility>& ref : abilities_)
        if (CharacterAbility* ability = ref.get(); ability && ability->enabled() && ability->AbilityInitialized())
            active.push_back(ability);
    return active;
}

// A character without a controller counts as at rest.
bool Character::MaySleep() const {
    const PlatformerController* controller = _controller.get();
    return CharacterType != CharacterTypes::Player && (!controller || controller->AtRest());
}

void Character::Update() {
    // Destruction waits for the end of the frame, so the abilities taken here live through it.
    const std::vector<CharacterAbility*> active = ActiveAbilities();
    // Each pass finishes for the whole list before the next begins, so input handed over in the
    // early pass reaches every ProcessAbility whatever the component order.
    for (CharacterAbility* ability : active) ability->EarlyProcessAbility();
    for (CharacterAbility* ability : active) ability->ProcessAbility();
    for (CharacterAbility* ability : active) ability->LateProcessAbility();
    UpdateAnimators();
}

void Character::AfterMove() {
    // The list is collected afresh, so an ability disabled during Update is left out here.
    for (CharacterAbility* ability : ActiveAbilities()) ability->AfterMoveProcessAbility();
}

void Character::UpdateAnimators() {
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    const PlatformerController* controller = _controller.get();
    animatorParameters_.SetBool(animator, aliveParameter_, ConditionState.CurrentState != Conditions::Dead);
    // Without a controller the character reads as not grounded, with both speeds 0.
    animatorParameters_.SetBool(animator, groundedParameter_, controller && controller->State.IsGrounded);
    animatorParameters_.SetBool(animator, idleParameter_, MovementState.CurrentState == Movements::Idle);
    animatorParameters_.SetFloat(animator, xSpeedParameter_, controller ? controller->Speed.x : 0.f);
    animatorParameters_.SetFloat(animator, ySpeedParameter_, controller ? controller->Speed.y : 0.f);
    for (CharacterAbility* ability : ActiveAbilities()) ability->UpdateAnimator();
}

void Character::Reset() {
    // Walks the full list rather than ActiveAbilities, so disabled or uninitialized abilities are
    // reset too.
    for (const engine::Ref<CharacterAbility>& ref : abilities_)
        if (CharacterAbility* ability = ref.get()) ability->ResetAbility();
}

void Character::RespawnAt(engine::Vector3 position) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Revived where it fell, then moved: the colliders switched back on by the revival attach
    // to the body where the body still is, and the move then carries them along.
    if (Health* health = health_.get()) health->Revive();
    // Set after Revive, so this position wins over one set by a revival listener, such as AIWalk
    // returning to its start.
    transform().set_position(position);
    ConditionState.ChangeState(Conditions::Normal);
    MovementState.ChangeState(Movements::Idle);
    if (PlatformerController* controller = _controller.get()) {
        // Speed from before the respawn must not carry over, and gravity may still be off from a
        // Freeze.
        controller->SetForce({});
        controller->GravityActive(true);
    }
}

void Character::Freeze() {
    if (PlatformerController* controller = _controller.get()) {
        controller->GravityActive(false);
        controller->SetForce({});
    }
    // Set even without a controller, since abilities test the condition themselves.
    ConditionState.ChangeState(Conditions::Frozen);
}

void Character::UnFreeze() {
    if (PlatformerController* controller = _controller.get()) controller->GravityActive(true);
    // A character that died while frozen stays dead: the end of a freeze must not hand a dead
    // hero its controls back.
    if (ConditionState.CurrentState != Conditions::Dead) ConditionState.ChangeState(Conditions::Normal);
}

}  // namespace framework
