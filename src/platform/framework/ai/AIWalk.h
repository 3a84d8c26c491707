#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/core/Vector3.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

class Character;
class CharacterHorizontalMovement;
class Health;
class PlatformerController;

// A brainless walker: walks its character one way and turns at walls and, with AvoidFalling,
// at ledges. When its character is revived it faces and walks the way it faces, at its original
// scale, from where it started. Each overridable step below says when it is called and what the
// default does.
class AIWalk : public engine::Behaviour {
public:
    // Editor fields.
    bool ChangeDirectionOnWall = true;
    bool AvoidFalling = true;
    // How far below the front edge ground must be for the walker to step on.
    float HoleDetectionRaycastLength = 1.f;

    static void Reflect(auto& t) {
        t.Field("ChangeDirectionOnWall", &AIWalk::ChangeDirectionOnWall);
        t.Field("AvoidFalling", &AIWalk::AvoidFalling);
        t.Field("HoleDetectionRaycastLength", &AIWalk::HoleDetectionRaycastLength, InRange(0.f, kMaxDistance));
        t.Value("Direction", &AIWalk::direction_);
    }

    // Before the first frame: Initialization.
    void Start() override { Initialization(); }
    // While enabled, the object's Health (if any) calls OnRevive at each revival; registers once.
    void OnEnable() override;
    // Every frame, for a living character that is not frozen: turns at a wall or a ledge as
    // configured, then gives the horizontal movement the direction as input.
    void Update() override;

    // Called by Start. The default binds the controller, the character, the health and the
    // horizontal movement ability of this object, records the start position, takes the
    // direction from the way the character faces (+1 right, -1 left) as the initial direction,
    // and records the object's scale.
    virtual void Initialization();
    // Called at each revival of the object's Health while enabled. The default takes the
    // direction again from the facing, restores the recorded scale and moves the object back to
    // its start position.
    virtual void OnRevive();

    engine::Vector2 direction() const { return direction_; }

protected:
    // Whether the character is missing, dead or frozen.
    bool CannotMove() const;
    engine::Vector2 DirectionFromFacing() const;

    engine::Ref<PlatformerController> _controller;
    engine::Ref<Character> _character;
    engine::Ref<Health> health_;
    engine::Ref<CharacterHorizontalMovement> characterHorizontalMovement_;
    engine::Vector2 direction_;
    engine::Vector2 initialDirection_;
    engine::Vector3 startPosition_;
    engine::Vector3 initialScale_{1.f, 1.f, 1.f};

private:
    bool reviveListenerAdded_ = false;
};

}  // namespace framework
