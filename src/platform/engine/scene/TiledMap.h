#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vector3.h"

namespace engine {

// Places a Tiled map: when the scene loads, the map's layers become children of this object
// (TiledMapLoader), the map's bottom-left corner at this object's position.
class TiledMap final : public Behaviour {
public:
    // The map file, relative to the assets folder ("maps/level1.tmj").
    std::string map;

    TiledMap() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("map", &TiledMap::map);
        t.Value("boundsMin", [](const TiledMap& m) { return m.transform().position() + m.localBoundsMin_; });
        t.Value("boundsMax", [](const TiledMap& m) { return m.transform().position() + m.localBoundsMax_; });
    }

    // The level's bounds relative to this object: the map's "bounds" object, else the whole map.
    void SetLocalBounds(Vector3 min, Vector3 max) {
        localBoundsMin_ = min;
        localBoundsMax_ = max;
    }
    Vector3 localBoundsMin() const { return localBoundsMin_; }
    Vector3 localBoundsMax() const { return localBoundsMax_; }

private:
    Vector3 localBoundsMin_;
    Vector3 localBoundsMax_;
};

}  // namespace engine
