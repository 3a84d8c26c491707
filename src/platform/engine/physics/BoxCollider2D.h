#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.f, 1.f};

    static void Reflect(auto& t) {
        Collider2D::Reflect(t);
        t.Field("size", &BoxCollider2D::size);
    }

    void BuildShape(Vector2 center, float angle, Vector2 scale, ShapeSink& sink) const override;
};

}  // namespace engine
