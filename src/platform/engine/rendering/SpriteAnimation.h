#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/AnimationState.h"

namespace engine {

class Animator;

// Plays frame-list clips on the SpriteRenderer of its object, the state chosen by the Animator of
// its object: each frame (after every Update, so this frame's parameters count) the first state
// whose parameter holds is played; entering a state starts its clip from its first frame. Game
// time drives the clip, so it stands still while the game is paused.
class SpriteAnimation final : public Behaviour {
public:
    std::vector<AnimationState> states;

    static void Reflect(auto& t) {
        t.Field("states", &SpriteAnimation::states);
        t.Value("currentState", [](const SpriteAnimation& a) { return a.currentStateName(); });
        t.Value("currentFrame", &SpriteAnimation::frameIndex_);
    }

    void LateUpdate() override;
    // Far from the view nobody sees the frames go by.
    bool MaySleep() const override { return true; }

    std::string currentStateName() const;
    int currentFrame() const { return frameIndex_; }

private:
    bool Holds(const AnimationState& state, const Animator* animator) const;

    int stateIndex_ = -1;
    int frameIndex_ = 0;
    float stateTime_ = 0.f;
};

}  // namespace engine
