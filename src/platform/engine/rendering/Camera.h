#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"

namespace engine {

// The orthographic view the renderer draws: centred on its object's position, showing
// 2 × orthographicSize world units from the bottom of the screen to the top. The first enabled
// camera of the loaded scenes is the one used.
class Camera final : public Behaviour {
public:
    // Half the view's height in world units. The default shows 16-pixels-a-unit art pixel for
    // pixel on the 270-pixel-high screen.
    float orthographicSize = 8.4375f;
    // What shows where nothing is drawn.
    Color backgroundColor{0.08f, 0.09f, 0.13f, 1.f};

    // The screen's width over its height (480 × 270).
    static constexpr float kAspect = 480.f / 270.f;

    Camera() { DeclareNoFrameSteps(); }

    // Half the view's width and height in world units; zero for a size that is not a positive
    // finite number (which draws nothing).
    Vector2 HalfExtents() const {
        const bool drawable = orthographicSize > 0.f && orthographicSize <= 1e6f;
        return drawable ? Vector2{orthographicSize * kAspect, orthographicSize} : Vector2{};
    }

    static void Reflect(auto& t) {
        t.Field("orthographicSize", &Camera::orthographicSize);
        t.Field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace engine
