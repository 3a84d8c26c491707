#pragma once

#include <string_view>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/scene/FieldChecks.h"

namespace framework {

// The ranges of the numbers that characters, their controllers and AI brains read from level
// data, for ranged editor fields: t.Field("Radius", &Decision::Radius, InRange(0.f, kMaxDistance)).
// A value outside them (or not finite) is refused where it enters, naming the file, the object
// and the field.

// Distances and lengths: from 0 to the width of the world.
inline constexpr float kMaxDistance = 2.f * engine::kMaxCoordinate;
// Durations and frequencies, seconds: from 0 to an hour.
inline constexpr float kMaxSeconds = 3600.f;
// The steepest walkable ground, degrees: short of a wall, whose slope has no tangent.
inline constexpr float kMaxSlopeAngle = 89.f;

// In [low, high].
inline auto InRange(float low, float high) {
    return [low, high](std::string_view field, float value) { engine::RequireInRange(field, value, low, high); };
}

}  // namespace framework
