/*
 * Converts places, turns and scales between an object's own frame and the world by walking up its
 * parents on each call, so no world value is stored that could go stale. The world setters work
 * out a local value and pass it to the local setters, which check it, store it and call NoteMoved.
 */
#include "platform/engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

namespace {
// Turns x and y about the z axis: (1, 0) by 90 degrees gives about (0, 1). A zero turn returns the
// input without rounding.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.f) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

// Scales, rotates, then moves, one level at a time up to the root. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vector3 inParent = Rotate(scaled, localRotation_) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint: the ancestors first, from the root down, then this level's move, rotation
// and scale in that order.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    // A zero scale has no inverse, so that component becomes 0 rather than infinite or NaN.
    auto safeDivide = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y), safeDivide(unrotated.z, localScale_.z)};
}

void Transform::set_localPosition(Vector3 p) {
    RequireWithin("the local position", p, kMaxCoordinate);
    localPosition_ = p;
    NoteMoved();
}

void Transform::set_localRotation(float degrees) {
    RequireFinite("the local rotation", degrees);
    localRotation_ = degrees;
    NoteMoved();
}

void Transform::set_localScale(Vector3 s) {
    RequireWithin("the scale", s, kMaxScale);
    localScale_ = s;
    NoteMoved();
}

void Transform::NoteMoved() {
    ++moves_;
    // The lambda takes itself as an argument in order to recurse; the whole subtree gets the same
    // count.
    auto stamp = [](auto& self, GameObject& object) -> void {
        object.transform().movedAt_ = moves_;
        for (const auto& child : object.children()) self(self, *child);
    };
    stamp(stamp, gameObject());
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 world) {
    RequireWithin("the position", world, kMaxCoordinate);
    const Transform* p = parent();
    // Under a parent scaled far down, a world position in range may still be far out locally.
    set_localPosition(p ? p->InverseTransformPoint(world) : world);
}

// Angles add up without wrapping: 350 under a parent at 20 reads as 370.
float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::set_rotation(float worldDegrees) {
    RequireFinite("the rotation", worldDegrees);
    const Transform* p = parent();
    set_localRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vector3 s = p->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Vector3 Transform::right() const { return Rotate({1.f, 0.f, 0.f}, rotation()); }
Vector3 Transform::up() const { return Rotate({0.f, 1.f, 0.f}, rotation()); }

}  // namespace engine
