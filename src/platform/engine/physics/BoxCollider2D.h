#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    // Each side in (0, kMaxSize], also once scaled by the object.
    Vector2 size{1.f, 1.f};

    static void Reflect(auto& t) {
        Collider2D::Reflect(t);
        t.Field("size", &BoxCollider2D::size, PositiveUpTo(kMaxSize));
    }

    void BuildShape(Vector2 center, float angle, Vector2 scale, ShapeSink& sink) const override;
};

}  // namespace engine
