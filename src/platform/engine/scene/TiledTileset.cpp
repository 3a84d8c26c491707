/*
 * Loads one tileset of a map: its range of tile numbers, its picture cut into tiles, and the kind
 * of each described tile. Read first settles which JSON holds the data and which file its paths
 * start from, so that embedded and external tilesets share the rest of the code. The size and grid
 * are checked before the picture is cut, and the tile count then bounds the ids in the tile list.
 * The first tile number comes from the map's entry in both cases. filesRead grows along the way,
 * so it may be partly filled when a fault is thrown.
 */
#include "platform/engine/scene/TiledTileset.h"

#include "platform/engine/rendering/RenderingError.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/TiledJson.h"
#include "platform/engine/scene/TiledProperties.h"

namespace engine {

namespace {

constexpr int kTilePixels = 16;
constexpr long long kMaxTiles = 1 << 20;
// The largest 28-bit number, 268435455. It fits an int, so the narrowing of firstgid loses
// nothing.
constexpr long long kMaxGid = (1LL << 28) - 1;

// Both paths are made canonical first, so that links and ".." do not distort the result:
// "assets/maps/../tiles/ground.tsj" is shown as "tiles/ground.tsj". The separators are forward
// slashes on every platform.
std::string RelativeToAssets(const std::filesystem::path& file, const std::filesystem::path& assetsRoot) {
    return std::filesystem::weakly_canonical(file).lexically_relative(std::filesystem::weakly_canonical(assetsRoot)).generic_string();
}

// `base` is where the relative path starts and `root` the folder it may not leave. A FieldError
// knows no place in the map, so it is reported again at `at`.
std::filesystem::path ResolveOrFail(const TiledLocation& at, const std::filesystem::path& root, const std::filesystem::path& base,
                                    const std::string& relative) {
    try {
        return ResolveInsideFolder(root, base, relative);
    } catch (const FieldError& e) {
        at.Fail(e.what());
    }
}

TiledTileKind ReadTileKind(const TiledProperties& properties, const TiledLocation& at) {
    properties.AllowOnly({"solid", "oneWay", "hazard", "damage"}, at);
    TiledTileKind kind;
    kind.solid = properties.Bool("solid", at).value_or(false);
    kind.oneWay = properties.Bool("oneWay", at).value_or(false);
    kind.hazard = properties.Bool("hazard", at).value_or(false);
    // Each flag counts as 0 or 1, so solid and hazard together make 2 and are refused.
    if (kind.solid + kind.oneWay + kind.hazard > 1) at.Fail("a tile is at most one of solid, oneWay and hazard");
    // Without the property a hazard keeps the default damage of TiledTileKind. The upper limit
    // keeps the cast to int exact.
    if (const auto damage = properties.Int("damage", 0, 1'000'000'000, at)) {
        if (!kind.hazard) at.InProperty("damage").Fail("only a hazard tile deals damage");
        kind.damage = static_cast<int>(*damage);
    }
    return kind;
}

}  // namespace

TiledTileset TiledTileset::Read(const Json& entry, const Source& map, float pixelsPerUnit, std::vector<std::filesystem::path>& filesRead) {
    TiledTileset tileset;
    const TiledLocation mapWhere(map.shownFile);
    if (!entry.is_object()) mapWhere.InKey("tilesets").Fail("a tileset must be an object, got " + JsonKind(entry));
    const TiledJson mapEntry(entry, mapWhere.InKey("tilesets"));
    tileset.firstGid_ = static_cast<int>(mapEntry.Int("firstgid", 1, kMaxGid));

    // An external tileset is a file of its own, whose paths start from its own folder.
    Json external;
    // These start as the map's own file, which is right for an embedded tileset; an external one
    // replaces them. With the source "../tiles/ground.tsj" in "maps/level1.tmj", the image
    // "ground.png" is looked for in "tiles", not in "maps".
    std::filesystem::path file = map.file;
    std::string shownFile = map.shownFile;
    if (mapEntry.Has("source")) {
        const TiledLocation at = mapWhere.InKey("tilesets").InKey("source");
        const std::string source = mapEntry.String("source");
        file = ResolveOrFail(at, map.assetsRoot, map.file.parent_path(), source);
        if (file.extension() != ".tsj" && file.extension() != ".json") at.Fail("'" + source + "' is not a JSON tileset (.tsj)");
        try {
            external = SceneLoader::ReadJsonFile(file);
        } catch (const SceneDataError& e) {
            at.Fail(e.what());
        }
        filesRead.push_back(file);
        shownFile = RelativeToAssets(file, map.assetsRoot);
        if (!external.is_object()) TiledLocation(shownFile).Fail("a tileset file must hold a JSON object");
    }
    // A reference, not a copy, so `external` has to be declared outside the block that fills it.
    const Json& data = mapEntry.Has("source") ? external : entry;
    const TiledLocation fileWhere(shownFile);
    // The name is read ahead of the other values because the location of an embedded tileset is
    // built from it.
    const std::string name = TiledJson(data, fileWhere).String("name", "");
    const TiledLocation where = mapEntry.Has("source") ? fileWhere : mapWhere.InTileset(name);
    const TiledJson json(data, where);
    tileset.name_ = name;
    tileset.shownName_ = mapEntry.Has("source") ? shownFile : name;

    if (!json.Has("image")) where.Fail("a tileset needs one picture (\"image\"); collections of images are not supported");
    const long long tileWidth = json.Int("tilewidth", 1, 4096), tileHeight = json.Int("tileheight", 1, 4096);
    if (tileWidth != kTilePixels || tileHeight != kTilePixels)
        where.Fail("tiles are " + std::to_string(kTilePixels) + "x" + std::to_string(kTilePixels) + " pixels, not " +
                   std::to_string(tileWidth) + "x" + std::to_string(tileHeight));
    SpriteAtlas::TileGrid grid;
    grid.tileWidth = grid.tileHeight = kTilePixels;
    grid.count = static_cast<int>(json.Int("tilecount", 1, kMaxTiles));
    grid.columns = static_cast<int>(json.Int("columns", 1, kMaxTiles));
    grid.margin = static_cast<int>(json.Int("margin", 0, 4096, 0));
    grid.spacing = static_cast<int>(json.Int("spacing", 0, 4096, 0));
    tileset.tileCount_ = grid.count;
    // The sum is made in long long and counts the last tile: a firstgid of 268435455 is accepted
    // with one tile and refused with two.
    if (static_cast<long long>(tileset.firstGid_) + grid.count - 1 > kMaxGid)
        where.Fail("its tile numbers go beyond " + std::to_string(kMaxGid));

    const std::string image = json.String("image");
    const std::filesystem::path picture = ResolveOrFail(where.InKey("image"), map.assetsRoot, file.parent_path(), image);
    try {
        tileset.atlas_ = SpriteAtlas::FromTileGrid(picture, grid, pixelsPerUnit);
    } catch (const RenderingError& e) {
        where.InKey("image").Fail(e.what());
    }
    filesRead.push_back(picture);

    if (json.Has("tiles")) {
        const Json& tiles = json.List("tiles");
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const TiledLocation at = where.InKey("tiles[" + std::to_string(i) + "]");
            if (!tiles[i].is_object()) at.Fail("expected a tile, got " + JsonKind(tiles[i]));
            // Ids in this list are local and start at 0. In a tileset whose first number is 257,
            // local id 3 is the map's tile 260.
            const long long id = TiledJson(tiles[i], at).Int("id", 0, grid.count - 1);
            const TiledLocation tile = where.InTile(id);
            const TiledTileKind kind = ReadTileKind(TiledProperties::Read(tiles[i], tile), tile);
            // emplace keeps the earlier entry and reports the clash, so a repeated id becomes a
            // fault instead of silently losing one description.
            if (!tileset.kinds_.emplace(static_cast<int>(id), kind).second) tile.Fail("the tile is described twice");
        }
    }
    return tileset;
}

// Tiles the tileset does not describe have no entry and count as plain. The id is not checked
// against tileCount, so one beyond the end is plain too.
TiledTileKind TiledTileset::KindOf(int localId) const {
    const auto found = kinds_.find(localId);
    return found == kinds_.end() ? TiledTileKind{} : found->second;
}

}  // namespace engine
