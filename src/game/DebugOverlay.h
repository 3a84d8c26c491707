#pragma once

#include "platform/engine/core/Color.h"

namespace engine {
class Engine;
}

namespace brontovex {

// What a designer sees over the game while debug drawing is on, submitted as debug shapes once a
// frame after the frame has run: every collider of an active object (solid, one-way and trigger
// in their colours), the level bounds and the side the one-way manager holds behind the hero, the
// spawn points of spawners, each AI brain's current state above its character, and the camera
// rig's dead zone around the view's centre. Engagement arenas draw themselves (EngagementBounds).
// It reads the game and never changes it.
class DebugOverlay {
public:
    static constexpr engine::Color kSolid{0.25f, 1.f, 0.35f, 1.f};
    static constexpr engine::Color kOneWay{1.f, 0.85f, 0.15f, 1.f};
    static constexpr engine::Color kTrigger{1.f, 0.35f, 1.f, 1.f};
    static constexpr engine::Color kLevelBounds{1.f, 1.f, 1.f, 0.85f};
    static constexpr engine::Color kOneWaySide{1.f, 0.45f, 0.1f, 1.f};
    static constexpr engine::Color kSpawnPoint{0.3f, 0.95f, 1.f, 1.f};
    static constexpr engine::Color kBrainState{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color kDeadZone{0.45f, 0.65f, 1.f, 0.8f};

    // Nothing while debug drawing is off.
    static void Submit(engine::Engine& engine);
};

}  // namespace brontovex
