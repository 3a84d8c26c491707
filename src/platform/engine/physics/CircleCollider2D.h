#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    // In (0, kMaxSize], also once scaled by the object.
    float radius = 0.5f;

    static void Reflect(auto& t) {
        Collider2D::Reflect(t);
        t.Field("radius", &CircleCollider2D::radius, PositiveUpTo(kMaxSize));
    }

    void BuildShape(Vector2 center, float angle, Vector2 scale, ShapeSink& sink) const override;
};

}  // namespace engine
