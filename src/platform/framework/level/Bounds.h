#pragma once

#include "platform/engine/core/Vector3.h"

namespace framework {

// An axis-aligned box given by its lower corner (least x, y and z) and its upper corner.
struct Bounds {
    engine::Vector3 min;
    engine::Vector3 max;

    engine::Vector3 center() const { return (min + max) * 0.5f; }
    engine::Vector3 size() const { return max - min; }
    bool Contains(engine::Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool operator==(const Bounds&) const = default;

    static void Reflect(auto& t) {
        t.Field("min", &Bounds::min);
        t.Field("max", &Bounds::max);
    }
};

}  // namespace framework
