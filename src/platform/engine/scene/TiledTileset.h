#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/scene/TiledLocation.h"

namespace engine {

// What a tile's custom properties make of its cells: solid ground, a one-way platform, or a hazard
// that deals `damage`.
struct TiledTileKind {
    bool solid = false;
    bool oneWay = false;
    bool hazard = false;
    int damage = 1000;
};

// A tileset of a map, embedded or read from its .tsj file, with its picture loaded and cut into
// tiles. Tiles are 16x16 pixels, in one picture; the properties of its tiles are checked.
class TiledTileset {
public:
    // Where a tileset's data lives: the file holding it (the map for an embedded one), which
    // relative paths start from, and the folder paths may not leave.
    struct Source {
        std::filesystem::path file;
        std::filesystem::path assetsRoot;
        std::string shownFile;
    };
    // `entry` is the map's entry for the tileset: {"firstgid", "source"} or an embedded tileset.
    // `filesRead` receives the .tsj file and the picture.
    static TiledTileset Read(const Json& entry, const Source& map, float pixelsPerUnit, std::vector<std::filesystem::path>& filesRead);

    int firstGid() const { return firstGid_; }
    int tileCount() const { return tileCount_; }
    const std::string& name() const { return name_; }
    // The tileset's file relative to the assets folder, or its name when embedded.
    const std::string& shownName() const { return shownName_; }
    const MapTileset& atlas() const { return atlas_; }
    // The kind of the tile with this local id (no flags set for a plain tile).
    TiledTileKind KindOf(int localId) const;

private:
    int firstGid_ = 1;
    int tileCount_ = 0;
    std::string name_;
    std::string shownName_;
    MapTileset atlas_;
    std::map<int, TiledTileKind> kinds_;
};

}  // namespace engine
