/*
 * Moves a value smoothly towards a target, with the caller keeping the velocity between steps.
 */
#include "platform/engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.f / time;
    const float x = omega * deltaTime;
    // A cheap, close fit of exp(-x).
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float spring = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * spring) * decay;
    float result = target + (change + spring) * decay;
    // Detects reaching or passing the target from either side: from 0 to 10 a result of 10.4 makes
    // both tests true, from 10 to 0 a result of -0.2 makes both false.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

}  // namespace engine
