#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"

namespace engine {

class Camera;
class Engine;
class FrameLoop;
class GameObject;

// Puts to sleep the objects far outside the camera's view, and wakes them when the view comes
// near. Once a frame, before any step, the region is the view widened by kMarginScreens views on
// every side. An object outside it sleeps when every component of it that the frame calls says
// it may (Component::MaySleep), none runs a routine, and neither it nor an ancestor carries
// StayAwake: its components leave the frame's lists. A sleeping object that the region reaches
// wakes; its components go back to their places in creation order, so the frame calls everyone
// in the order it would have without sleeping, and the same input gives the same run. Without an
// enabled camera nothing sleeps. Switching a sleeping component off wakes it (it then makes no
// steps anyway), so an object handed out again by a pool is never left asleep.
class ActiveRegion {
public:
    // One view in every direction: measured on level 1 copied many times, enough that nothing
    // that wakes is seen waking, no more than that so that little but what is near stays awake.
    static constexpr float kMarginScreens = 1.f;
    // However small the view, the region reaches at least this many units past it on every side,
    // so every sleeping object lies farther than this from every point of the view.
    static constexpr float kSleepDistance = 16.f;
    // How far a sleeping object may sense what is in view (the hero, whom the camera follows)
    // without ever missing it: short of kSleepDistance by the size of what is sensed and by what
    // it moves in a frame before the view follows.
    static constexpr float kSenseReach = kSleepDistance - 2.f;

    // Off, every object stays awake (the result is the same; checks compare the two).
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool enabled() { return enabled_; }

    explicit ActiveRegion(FrameLoop& frame) : frame_(frame) {}

    // The sleeps and wakes of this frame.
    void Update(Engine& engine);
    // How many objects sleep.
    [[nodiscard]] std::size_t SleepingCount() const;
    // Puts the object's sleeping components back in the frame's lists at the next Compact. Safe
    // at any time.
    void Wake(GameObject& object);

private:
    struct Sleeper {
        Vector2 at;
        Ref<GameObject> object;
    };
    struct Area {
        Vector2 min, max;
        bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
        // 0 inside.
        float DistanceTo(Vector2 p) const;
    };

    const Camera* FindCamera(Engine& engine);
    void WakeInside(const Area& area);
    void SleepOutside(const Area& area, const Area& view);
    static bool MaySleep(const GameObject& object);
    void WakeAll();
    void DropWoken();

    FrameLoop& frame_;
    // Sorted by x, then by when they fell asleep.
    std::vector<Sleeper> sleeping_;
    // Whether objects of sleeping_ were woken from outside (switched off).
    bool woken_ = false;
    Ref<Camera> camera_;
    std::uint64_t cameraSearchedAt_ = ~std::uint64_t{0};
    std::uint64_t stamp_ = 0;
    static inline bool enabled_ = true;
};

}  // namespace engine
