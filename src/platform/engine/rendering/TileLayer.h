#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/SortingLayer.h"

namespace engine {

// A grid of tiles from the cells of an atlas's grid, its top-left corner at its object's position,
// rows from the top. Cell numbers count from 0 along the atlas's rows; -1 is an empty place.
class TileLayer final : public Behaviour {
public:
    // An atlas file with a grid, under assets/.
    std::string tileset;
    // Tiles per row; `tiles` holds whole rows.
    int columns = 1;
    std::vector<int> tiles;
    Color color = Color::white();
    SortingLayer sortingLayer = SortingLayer::Background;
    int sortingOrder = 0;

    TileLayer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("tileset", &TileLayer::tileset);
        t.Field("columns", &TileLayer::columns);
        t.Field("tiles", &TileLayer::tiles);
        t.Field("color", &TileLayer::color);
        t.Field("sortingLayer", &TileLayer::sortingLayer);
        t.Field("sortingOrder", &TileLayer::sortingOrder);
    }
};

}  // namespace engine
