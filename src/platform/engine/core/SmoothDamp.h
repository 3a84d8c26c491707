#pragma once

namespace engine {

// One step of a critically damped spring from `current` towards `target`, with no speed limit:
// returns the new value and updates `velocity` (units per second). `smoothTime` is roughly the
// time to reach the target (at least 0.0001 s is used); a step that would pass the target stops
// on it with the velocity 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
