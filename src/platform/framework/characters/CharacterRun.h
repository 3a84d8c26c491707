#pragma once

#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

class CharacterHorizontalMovement;

// Running: the horizontal movement ability moves at RunSpeed and the movement state is Running.
// A run starts only from Walking on the ground (RunStart) and ends by RunStop, by leaving the
// ground, or by being slowed below a tenth of RunSpeed (a wall, another body).
class CharacterRun : public CharacterAbility {
public:
    // Editor fields.
    float RunSpeed = 16.f;

    static void Reflect(auto& t) {
        CharacterAbility::Reflect(t);
        t.Field("RunSpeed", &CharacterRun::RunSpeed, engine::Within(engine::kMaxSpeed));
        t.Method("RunStart", &CharacterRun::RunStart);
        t.Method("RunStop", &CharacterRun::RunStop);
    }

    // The base initialization, then binds the character's horizontal movement ability (may be
    // empty).
    void Initialization() override;
    // Every frame: HandleRunningExit.
    void ProcessAbility() override;

    // Does nothing unless the ability is permitted and the character is grounded, Normal and
    // Walking. The default then sets the horizontal movement's MovementSpeed to RunSpeed, plays
    // the start feedbacks and changes the movement state to Running.
    virtual void RunStart();
    // The default puts the horizontal movement back to its walking speed, makes a Running
    // character Idle and stops the feedbacks.
    virtual void RunStop();

protected:
    // Called by ProcessAbility every frame. The default, in this order: airborne while Running
    // → Falling; slower than RunSpeed / 10 while Running → Idle; each of those stops the
    // feedbacks, as does any frame airborne or not Running.
    virtual void HandleRunningExit();
    // If the start feedbacks are playing: stops them and plays the stop feedbacks.
    void StopFeedbacks();

    engine::Ref<CharacterHorizontalMovement> characterHorizontalMovement_;
    bool startFeedbacksPlaying_ = false;
};

}  // namespace framework
