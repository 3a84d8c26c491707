#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

class Character;
class CharacterHorizontalMovement;
class PlatformerController;

// Walks back and forth: turns at walls and, with AvoidFalling, at ledges.
class AIActionPatrol : public AIAction {
public:
    // Editor fields.
    bool AvoidFalling = true;
    // How far below the front edge ground must be for the patrol to step on.
    float HoleDetectionRaycastLength = 1.f;

    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("AvoidFalling", &AIActionPatrol::AvoidFalling);
        t.Field("HoleDetectionRaycastLength", &AIActionPatrol::HoleDetectionRaycastLength, InRange(0.f, kMaxDistance));
        t.Value("Direction", &AIActionPatrol::direction_);
    }

    // Binds the character, its controller and its horizontal movement; the first direction is
    // the way the character faces.
    void Initialization() override;
    // For a living character that is not frozen: turns at a wall or a ledge, then walks on.
    void PerformAction() override;
    // The base exit step, then no horizontal input.
    void OnExitState() override;

    float direction() const { return direction_; }

private:
    engine::Ref<Character> _character;
    engine::Ref<PlatformerController> _controller;
    engine::Ref<CharacterHorizontalMovement> characterHorizontalMovement_;
    float direction_ = 1.f;
};

}  // namespace framework
