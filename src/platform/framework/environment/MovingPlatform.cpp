/*
 * Turns elapsed seconds into a position between two path points. Update adds the frame's time to
 * the time already spent on the current stretch, asks NextIndex for the far point, then either
 * stops inside the stretch or calls Arrive and spends the rest on the next one. Positions are
 * worked out from origin_, not added up frame by frame, so rounding does not build up.
 */
#include "platform/framework/environment/MovingPlatform.h"

#include <cassert>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace framework {

// Update indexes PathElements with from_, so a path cut shorter than that must restart from point
// 0.
void MovingPlatform::OnValidate() {
    if (from_ >= static_cast<int>(PathElements.size())) ResetEndReached();
}

void MovingPlatform::ResetEndReached() {
    endReached_ = false;
    anchored_ = false;
    from_ = 0;
    direction_ = 1;
    stretchTime_ = 0.f;
}

void MovingPlatform::Update() {
    const int count = static_cast<int>(PathElements.size());
    if (count < 2 || endReached_ || Speed <= 0.f) return;
    if (!anchored_) {
        // Makes origin_ plus the current point equal the present position, so setting off causes
        // no jump: standing at x = 5 with a first point of x = 2 gives an origin of x = 3.
        origin_ = transform().position() - PathElements[static_cast<std::size_t>(from_)];
        anchored_ = true;
    }
    float time = stretchTime_ + engine::Time::deltaTime();
    // Each pass finishes a stretch or stops inside one; a path of points all in one place would
    // otherwise keep finishing stretches of length zero.
    for (int pass = 0; pass <= count; ++pass) {
        int next = 0;
        if (!NextIndex(next)) {
            endReached_ = true;
            return;
        }
        const engine::Vector3 from = PathElements[static_cast<std::size_t>(from_)];
        const engine::Vector3 to = PathElements[static_cast<std::size_t>(next)];
        // Speed is above 0 here thanks to the early return. A stretch of length zero gives 0,
        // which fails the test below, so the division by duration is not reached.
        const float duration = engine::Vector3::Distance(from, to) / Speed;
        if (time < duration) {
            stretchTime_ = time;
            MoveTo(origin_ + from + (to - from) * Eased(time / duration));
            return;
        }
        // The surplus goes to the next stretch: 0.5 s in hand on a 0.2 s stretch leaves 0.3 s.
        time -= duration;
        Arrive(next);
    }
    stretchTime_ = 0.f;
}

bool MovingPlatform::NextIndex(int& next) const {
    const int last = static_cast<int>(PathElements.size()) - 1;
    switch (CycleOption) {
        case CycleOptions::OnlyOnce:
            next = from_ + 1;
            return next <= last;
        case CycleOptions::Loop:
            next = from_ == last ? 0 : from_ + 1;
            return true;
        case CycleOptions::BackAndForth:
            next = from_ + direction_;
            // Turns round at either end: with last = 2, from_ = 2 and direction_ = 1, index 3 is
            // outside and next becomes 1. This needs the two points that Update insists on.
            if (next < 0 || next > last) next = from_ - direction_;
            return true;
    }
    return false;
}

void MovingPlatform::Arrive(int index) {
    assert(index >= 0 && index < static_cast<int>(PathElements.size()) && "arrived at a point outside the path");
    // NextIndex is const and leaves the turn to be recorded here, before from_ is overwritten.
    if (CycleOption == CycleOptions::BackAndForth) direction_ = index > from_ ? 1 : -1;
    from_ = index;
    stretchTime_ = 0.f;
    MoveTo(origin_ + PathElements[static_cast<std::size_t>(index)]);
    if (CycleOption == CycleOptions::OnlyOnce && index == static_cast<int>(PathElements.size()) - 1) endReached_ = true;
}

void MovingPlatform::MoveTo(engine::Vector3 position) {
    if (engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>()) {
        body->MovePosition({position.x, position.y});
        return;
    }
    transform().set_position(position);
}

// Each curve maps 0 to 0 and 1 to 1, so a stretch takes the same time whatever the easing. A
// fraction of 0.25 gives 0.25, 0.0625, 0.4375 and 0.15625 in the order of the cases.
float MovingPlatform::Eased(float fraction) const {
    switch (Easing) {
        case MovementEasing::Linear:
            return fraction;
        case MovementEasing::EaseIn:
            return fraction * fraction;
        case MovementEasing::EaseOut:
            return fraction * (2.f - fraction);
        case MovementEasing::EaseInOut:
            return fraction * fraction * (3.f - 2.f * fraction);
    }
    return fraction;
}

}  // namespace framework
