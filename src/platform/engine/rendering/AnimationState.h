#pragma once

#include <string>
#include <vector>

namespace engine {

// One state of a sprite animation: the clip it plays and the animator parameter that selects it.
struct AnimationState {
    std::string name;
    // The animator parameter that must hold for this state: a Bool or Trigger that is set, or a
    // Float or Int whose magnitude exceeds `threshold`. Empty: always holds.
    std::string parameter;
    float threshold = 0.f;
    // Sprites ("ATLAS#NAME"), shown in order.
    std::vector<std::string> frames;
    float frameRate = 10.f;
    // Otherwise the last frame stays once the clip has played.
    bool loop = true;

    static void Reflect(auto& t) {
        t.Field("name", &AnimationState::name);
        t.Field("parameter", &AnimationState::parameter);
        t.Field("threshold", &AnimationState::threshold);
        t.Field("frames", &AnimationState::frames);
        t.Field("frameRate", &AnimationState::frameRate);
        t.Field("loop", &AnimationState::loop);
    }
};

}  // namespace engine
