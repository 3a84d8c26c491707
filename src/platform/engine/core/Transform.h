#pragma once

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector3.h"

namespace engine {

// Position, rotation about z (degrees) and scale of a GameObject, relative to its parent.
// Every GameObject has exactly one, created with it. The setters refuse, with ArgumentError, a
// value outside the ranges of EngineLimits.h (positions, scales) or a rotation that is not finite.
class Transform final : public Component {
public:
    Transform() { DeclareNoFrameSteps(); }

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p);
    float localRotation() const { return localRotation_; }
    void set_localRotation(float degrees);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s);

    Vector3 position() const;
    void set_position(Vector3 world);
    float rotation() const;
    void set_rotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { set_position(position() + delta); }

    Transform* parent() const;

    // A count that grows with every change of any transform's local place, turn or scale, or of
    // an object's parent.
    static std::uint64_t moves() { return moves_; }
    // The last of those changes that could have moved this transform in the world: its own or an
    // ancestor's. What was placed at moves() need not be placed again while this stays below it.
    std::uint64_t movedAt() const { return movedAt_; }

private:
    friend class GameObject;
    // Stamps this transform and every one below it (what moves often has few children).
    void NoteMoved();

    Vector3 localPosition_;
    float localRotation_ = 0.f;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t movedAt_ = ++moves_;
    static inline std::uint64_t moves_ = 0;
};

}  // namespace engine
