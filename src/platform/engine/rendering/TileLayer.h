#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/rendering/SortingLayer.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "platform/engine/scene/FieldCodec.h"

namespace engine {

// The tileset a map gave a tile layer, shared by its copies. Scene data cannot set one: only the
// map importer makes them, from the map's tileset.
using MapTileset = std::shared_ptr<const SpriteAtlas>;

template <>
struct FieldCodec<MapTileset> {
    static std::string TypeName() { return "map tileset"; }
    static void Read(MapTileset&, const Json&, LoadContext&) { throw FieldError("a map tileset comes from a map file only"); }
    static Json Write(const MapTileset& v) { return v ? Json(std::to_string(v->cellCount()) + " tiles") : Json(nullptr); }
    static void Copy(MapTileset& destination, const MapTileset& source, const CloneMap&) { destination = source; }
};

// A grid of tiles from the cells of an atlas's grid, its top-left corner at its object's position,
// rows from the top. Cell numbers count from 0 along the atlas's rows; -1 is an empty place.
class TileLayer final : public Behaviour {
public:
    // An atlas file with a grid, under assets/; for a layer of a map, the tileset's file.
    std::string tileset;
    // Set for a layer of a map: the tileset's picture cut into its tiles, used instead of `tileset`.
    MapTileset mapTileset;
    // Tiles per row; `tiles` holds whole rows.
    int columns = 1;
    std::vector<int> tiles;
    Color color = Color::white();
    SortingLayer sortingLayer = SortingLayer::Background;
    int sortingOrder = 0;

    TileLayer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("tileset", &TileLayer::tileset);
        t.Field("mapTileset", &TileLayer::mapTileset);
        t.Field("columns", &TileLayer::columns);
        t.Field("tiles", &TileLayer::tiles);
        t.Field("color", &TileLayer::color);
        t.Field("sortingLayer", &TileLayer::sortingLayer);
        t.Field("sortingOrder", &TileLayer::sortingOrder);
    }
};

}  // namespace engine
