#pragma once

#include <filesystem>
#include <vector>

namespace engine {

class GameObject;
class LoadContext;
class TiledMap;

// Expands a Tiled JSON map (.tmj) into the children of the object placing it. The map's
// bottom-left corner is at the object; one tile (16x16 pixels) is one unit unless the map's int
// property `pixelsPerUnit` says otherwise; Tiled's y (down) becomes the world's y (up).
//
// - Tile layers, in layer order: an object per layer (per tileset used, when it uses several)
//   with a TileLayer, ordered by the layer's int property `sortingOrder`; a hidden layer is not
//   drawn but its tiles still collide.
// - Colliders from the tileset's tile properties (bool `solid`, `oneWay`, `hazard`, int `damage`):
//   the cells of one kind, over all tile layers, covered by few rectangles (GridRectangles):
//   "Solid" boxes on layer Platforms, "OneWay" boxes on OneWayPlatforms, "Hazard" trigger boxes
//   on Default with a DamageOnTouch dealing `damage` (default 1000).
// - Object layers: an object per layer whose children are the layer's objects, each a copy of the
//   prefab its type (class) names, placed at its bottom-centre, named by its name, with custom
//   properties "Component.field" (field overrides), "active", "tag" and "layer"; a property of
//   type object is a reference to the object built from that Tiled object. One rectangle of type
//   "bounds" gives the level's bounds (TiledMap::boundsMin/boundsMax); without it, the whole map.
//
// Every value is checked: a fault throws SceneDataError naming the map file, the layer, the
// object and the property, and nothing is added to the object.
class TiledMapLoader {
public:
    // `filesRead` receives the map, its tileset files and their pictures.
    static void Expand(GameObject& root, TiledMap& map, LoadContext& context, std::vector<std::filesystem::path>& filesRead);
};

}  // namespace engine
