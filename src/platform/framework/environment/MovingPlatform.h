#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/scene/FieldChecks.h"

namespace framework {

// A platform that moves along a path of points at a steady pace, each stretch eased as chosen.
// The points are offsets from where the platform stands when it sets off (on its first frame, and
// again after ResetEndReached), so a pooled platform rides its path from wherever it is handed
// out. Characters standing on it are carried by their PlatformerController when its object is on
// one of the controller's moving-platform layers; give it a kinematic Rigidbody2D so that its
// collider moves within the frame and riders find it where it is.
class MovingPlatform : public engine::Behaviour {
public:
    // BackAndForth: to the last point and back again; Loop: from the last point straight to the
    // first and on; OnlyOnce: to the last point, where it stops with EndReached set.
    enum class CycleOptions { BackAndForth = 0, Loop = 1, OnlyOnce = 2 };
    // How the platform's pace changes along each stretch between two points.
    enum class MovementEasing { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    // Limits of the editor fields; offsets a tenth of the engine's coordinate range leave room
    // for where the platform sets off.
    static constexpr float kMaximumSpeed = 1000.f;
    static constexpr float kMaximumOffset = 100000.f;

    // Editor fields.
    std::vector<engine::Vector3> PathElements;
    // World units per second along the path; 0 stands still.
    float Speed = 1.f;
    MovementEasing Easing = MovementEasing::Linear;
    CycleOptions CycleOption = CycleOptions::BackAndForth;

    static void Reflect(auto& t) {
        t.Field("PathElements", &MovingPlatform::PathElements, [](std::string_view field, const std::vector<engine::Vector3>& path) {
            for (std::size_t i = 0; i < path.size(); ++i)
                engine::RequireWithin(std::string(field) + "[" + std::to_string(i) + "]", path[i], kMaximumOffset);
        });
        t.Field("Speed", &MovingPlatform::Speed, engine::InRange(0.f, kMaximumSpeed));
        t.Field("Easing", &MovingPlatform::Easing);
        t.Field("CycleOption", &MovingPlatform::CycleOption);
        t.Value("EndReached", &MovingPlatform::endReached_);
        t.Value("CurrentIndex", &MovingPlatform::from_);
        t.Method("ResetEndReached", &MovingPlatform::ResetEndReached);
    }

    // After a change of the path: a platform past its new end sets off again.
    void OnValidate() override;
    // Moves along the path by this frame's share.
    void Update() override;

    bool EndReached() const { return endReached_; }
    // Clears the end-of-path state: the platform sets off along its path again, from its first
    // point, anchored where it stands on its next frame.
    void ResetEndReached();

private:
    // The point after `from_` in the current direction; false at the end of a run-once path.
    bool NextIndex(int& next) const;
    void Arrive(int index);
    void MoveTo(engine::Vector3 position);
    float Eased(float fraction) const;

    engine::Vector3 origin_;
    bool anchored_ = false;
    bool endReached_ = false;
    int from_ = 0;
    int direction_ = 1;
    // Seconds spent on the stretch that leaves from_.
    float stretchTime_ = 0.f;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::MovingPlatform::CycleOptions> {
    using E = framework::MovingPlatform::CycleOptions;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::BackAndForth, "BackAndForth"}, {E::Loop, "Loop"}, {E::OnlyOnce, "OnlyOnce"}};
};

template <>
struct engine::EnumNames<framework::MovingPlatform::MovementEasing> {
    using E = framework::MovingPlatform::MovementEasing;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Linear, "Linear"}, {E::EaseIn, "EaseIn"}, {E::EaseOut, "EaseOut"}, {E::EaseInOut, "EaseInOut"}};
};
