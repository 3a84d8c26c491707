#pragma once

#include "platform/engine/core/Vector2.h"

namespace engine {

// Where the world lands on a target of a given size: the camera's centre is the target's centre,
// y grows upwards in the world and downwards on the target.
struct CameraView {
    Vector2 center;
    // Target pixels per world unit.
    float pixelsPerUnit = 16.f;
    int targetWidth = 480;
    int targetHeight = 270;

    Vector2 WorldToScreen(Vector2 world) const {
        return {static_cast<float>(targetWidth) * 0.5f + (world.x - center.x) * pixelsPerUnit,
                static_cast<float>(targetHeight) * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

}  // namespace engine
