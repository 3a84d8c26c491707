#pragma once

#include <cstdint>

namespace engine {

// Game time of the running engine. Game time advances by the frame duration times the time
// scale, so it stands still while the scale is 0 (paused); unscaled time always advances.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    // In [0, kMaxTimeScale]; anything else throws ArgumentError.
    static void set_timeScale(float scale);
    static std::int64_t frameCount();
};

struct TimeState {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float time = 0.f;
    float unscaledTime = 0.f;
    float timeScale = 1.f;

    void Advance(float dt) {
        unscaledDeltaTime = dt;
        deltaTime = dt * timeScale;
        time += deltaTime;
        unscaledTime += dt;
    }
};

}  // namespace engine
