#pragma once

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

private:
    Vector3 localPosition_;
    float localRotation_ = 0.f;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
