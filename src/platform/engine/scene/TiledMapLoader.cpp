/*
 * Expands a Tiled JSON map into children of the object that carries the TiledMap. Expand resolves
 * the path, and MapBuilder::Build then works in an order that matters: header checks, tilesets,
 * object ids, layers, colliders, references. While tile layers are read they also mark collider
 * grids shared by the whole map, which AddColliders turns into boxes once the last layer is done.
 * New children gather in a local list and join the root at the very end, so a fault leaves the
 * root without half a map. Tiled counts rows downwards while heights here grow upwards, hence the
 * repeated subtraction from the map's height.
 */
#include "platform/engine/scene/TiledMapLoader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GridRectangles.h"
#include "platform/engine/scene/IncludeChain.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/TiledJson.h"
#include "platform/engine/scene/TiledMap.h"
#include "platform/engine/scene/TiledObjectBuilder.h"
#include "platform/engine/scene/TiledProperties.h"
#include "platform/engine/scene/TiledTileData.h"
#include "platform/engine/scene/TiledTileset.h"

namespace engine {

namespace {

// Maps with tiles of another size are refused. It is also the default for pixelsPerUnit, which
// makes a tile one unit wide.
constexpr int kTilePixels = 16;
// Tiled keeps a tile's flips and rotation in the top bits of its number.
constexpr std::uint32_t kTileFlags = 0xf0000000u;

// Cells of one collider kind over the whole map, rows from the top.
struct ColliderGrid {
    // Row by row: the cell at a column and row has the index row * width + column.
    std::vector<bool> cells;
};

// Serves a single Build: tilesets and grids pile up in its members and are not cleared.
class MapBuilder {
public:
    MapBuilder(GameObject& root, TiledMap& map, LoadContext& context, std::vector<std::filesystem::path>& filesRead)
        : root_(root), component_(map), context_(context), filesRead_(filesRead), where_(map.map) {}

    void Build(const std::filesystem::path& file) {
        // Has to live until Build ends, because TiledJson and the layer list below refer into it.
        const Json data = ReadMap(file);
        const TiledJson json(data, where_);
        if (json.String("orientation") != "orthogonal") where_.InKey("orientation").Fail("only orthogonal maps are supported");
        if (json.Bool("infinite", false)) where_.InKey("infinite").Fail("infinite maps are not supported; give the map a fixed size");
        if (json.Int("tilewidth", 1, 4096) != kTilePixels || json.Int("tileheight", 1, 4096) != kTilePixels)
            where_.Fail("the map's tiles must be " + std::to_string(kTilePixels) + "x" + std::to_string(kTilePixels) + " pixels");
        width_ = static_cast<int>(json.Int("width", 1, kMaxMapSide));
        height_ = static_cast<int>(json.Int("height", 1, kMaxMapSide));
        // Multiplied as long long, so the product is compared before it could overflow an int.
        if (static_cast<long long>(width_) * height_ > kMaxMapCells)
            where_.Fail("a map holds at most " + std::to_string(kMaxMapCells) + " cells, this one " +
                        std::to_string(static_cast<long long>(width_) * height_));
        const TiledProperties properties = TiledProperties::Read(data, where_);
        properties.AllowOnly({"pixelsPerUnit"}, where_);
        pixelsPerUnit_ = static_cast<float>(properties.Int("pixelsPerUnit", 1, 1024, where_).value_or(kTilePixels));
        // With pixelsPerUnit 32 a tile of 16 pixels is 0.5 units wide; with the default 16 it is
        // 1.
        unit_ = static_cast<float>(kTilePixels) / pixelsPerUnit_;

        // Comes before the layers, whose tile numbers mean nothing without the tilesets.
        ReadTilesets(data, file);
        solid_.cells.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false);
        oneWay_.cells = solid_.cells;
        const Json& layers = json.List("layers");
        std::vector<std::unique_ptr<GameObject>> built;
        TiledObjectBuilder objects(context_.engine(), component_.map, ObjectFrame(), filesRead_);
        // Ids are declared in a pass of their own and references are resolved after the layers are
        // built, so an object may refer to one in a later layer.
        CollectObjectIds(layers, "", objects);
        AddLayers(layers, "", built, objects);
        AddColliders(built);
        objects.ResolveReferences();

        // Without bounds from the objects the whole map counts: 100 by 20 tiles at one unit each
        // give (0, 0, 0) to (100, 20, 0).
        const auto [boundsMin, boundsMax] = objects.bounds().value_or(
            std::pair{Vector3{}, Vector3{static_cast<float>(width_) * unit_, static_cast<float>(height_) * unit_, 0.f}});
        component_.SetLocalBounds(boundsMin, boundsMax);
        for (auto& child : built) root_.AdoptChild(std::move(child));
    }

private:
    Json ReadMap(const std::filesystem::path& file) {
        filesRead_.push_back(file);
        try {
            // The packer can store a layer's tile list in a packed form, which is why AddTileLayer
            // handles two kinds of data.
            return SceneLoader::ReadJsonFile(file, TiledTileData::Packer());
        } catch (const SceneDataError& e) {
            where_.Fail(std::string("cannot read the map: ") + e.what());
        }
    }

    // The second value is the map's height in pixels: 20 rows give 320.
    TiledObjectBuilder::Frame ObjectFrame() const { return {pixelsPerUnit_, static_cast<float>(height_ * kTilePixels)}; }

    void ReadTilesets(const Json& data, const std::filesystem::path& file) {
        if (!data.contains("tilesets")) return;
        const Json& list = TiledJson(data, where_).List("tilesets");
        const TiledTileset::Source source{file, context_.engine().assetsRoot(), component_.map};
        for (const Json& entry : list) tilesets_.push_back(TiledTileset::Read(entry, source, pixelsPerUnit_, filesRead_));
        // Both the overlap check below and the search in FindTile rely on ascending first numbers.
        std::sort(tilesets_.begin(), tilesets_.end(),
                  [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid() < b.firstGid(); });
        // Once sorted, comparing neighbours is enough. A tileset of 64 tiles starting at 1 takes 1
        // to 64, so the next may start at 65 but not at 64; gaps are allowed.
        for (std::size_t i = 1; i < tilesets_.size(); ++i)
            if (tilesets_[i - 1].firstGid() + tilesets_[i - 1].tileCount() > tilesets_[i].firstGid())
                where_.InTileset(tilesets_[i].name())
                    .Fail("its tile numbers (from " + std::to_string(tilesets_[i].firstGid()) + ") overlap those of tileset '" +
                          tilesets_[i - 1].name() + "'");
    }

    // The index of the tileset holding the tile numbered `gid`, and the tile's number in it.
    std::pair<std::size_t, int> FindTile(std::uint32_t gid, const TiledLocation& at) const {
        // Searches from the highest first number down; the test before the decrement keeps the
        // unsigned index from wrapping. With tilesets starting at 1 (64 tiles) and 100, number 105
        // gives index 1 and tile 5.
        for (std::size_t i = tilesets_.size(); i-- > 0;) {
            const TiledTileset& t = tilesets_[i];
            if (gid >= static_cast<std::uint32_t>(t.firstGid())) {
                const int local = static_cast<int>(gid - static_cast<std::uint32_t>(t.firstGid()));
                if (local < t.tileCount()) return {i, local};
                // Tilesets further down end even earlier, so the number lies in a gap: 70 in the
                // example above is tile 69 of a tileset with 64.
                break;
            }
        }
        at.Fail("tile number " + std::to_string(gid) + " belongs to no tileset");
    }

    // A layer inside groups is named by its path, such as "Level/Enemies". A missing name counts
    // as empty. Both passes over the layers use this, so their messages agree.
    static std::string LayerName(const Json& layer, const std::string& parent) {
        const std::string name = layer.contains("name") && layer["name"].is_string() ? layer["name"].get<std::string>() : "";
        return parent.empty() ? name : parent + "/" + name;
    }

    // Tile positions and colliders are worked out from cell numbers alone, so an offset would have
    // no effect on them; it is refused instead.
    static void CheckNotOffset(const TiledJson& layer) {
        if (layer.Number("offsetx", 1e9, 0.0) != 0.0 || layer.Number("offsety", 1e9, 0.0) != 0.0)
            layer.where().Fail("layers may not be offset; move what they hold instead");
    }

    // Skips malformed layers without a word, because AddLayers visits the same list next and
    // reports them. It must enter groups just as AddLayers does, or the ids inside them would stay
    // undeclared.
    void CollectObjectIds(const Json& layers, const std::string& parent, TiledObjectBuilder& objects) {
        for (const Json& layer : layers) {
            if (!layer.is_object()) continue;
            const std::string name = LayerName(layer, parent);
            const std::string type = layer.contains("type") && layer["type"].is_string() ? layer["type"].get<std::string>() : "";
            if (type == "objectgroup") objects.DeclareLayer(layer, where_.InLayer(name));
            else if (type == "group" && layer.contains("layers") && layer["layers"].is_array())
                CollectObjectIds(layer["layers"], name, objects);
        }
    }

    // A group makes no object of its own: its layers land in the same flat list, with the group's
    // name in front of theirs.
    void AddLayers(const Json& layers, const std::string& parent, std::vector<std::unique_ptr<GameObject>>& built,
                   TiledObjectBuilder& objects) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Json& layer = layers[i];
            if (!layer.is_object())
                where_.InKey("layers[" + std::to_string(i) + "]").Fail("a layer must be an object, got " + JsonKind(layer));
            const std::string name = LayerName(layer, parent);
            const TiledJson json(layer, where_.InLayer(name));
            CheckNotOffset(json);
            const std::string type = json.String("type");
            if (type == "tilelayer") AddTileLayer(json, name, built);
            else if (type == "objectgroup") built.push_back(objects.BuildLayer(layer, name, where_.InLayer(name)));
            else if (type == "group") AddLayers(json.List("layers"), name, built, objects);
            else json.where().Fail("layers of type '" + type + "' are not supported (tilelayer, objectgroup, group)");
        }
    }

    // Sorts the layer's tiles by tileset, since a TileLayer draws from one, and marks the collider
    // grids on the way.
    void AddTileLayer(const TiledJson& layer, const std::string& name, std::vector<std::unique_ptr<GameObject>>& built) {
        const TiledLocation& where = layer.where();
        if (layer.Has("encoding") && layer.String("encoding") != "csv")
            where.InKey("encoding").Fail("only tile layers stored as CSV are supported (Map Properties: Tile Layer Format: CSV)");
        if (layer.Has("chunks")) where.Fail("tile layers in chunks (infinite maps) are not supported");
        if (layer.Int("width", 1, kMaxMapSide) != width_ || layer.Int("height", 1, kMaxMapSide) != height_)
            where.Fail("a tile layer must be as large as the map");
        const TiledProperties properties = TiledProperties::Read(layer.element(), where);
        properties.AllowOnly({"sortingOrder"}, where);
        const int sortingOrder = static_cast<int>(
            properties.Int("sortingOrder", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where).value_or(0));
        const bool visible = layer.Bool("visible", true);
        const double opacity = layer.Number("opacity", 1.0, 1.0);
        // Number limits the size to 1 in both directions, so negative values are left to rule out
        // here.
        if (opacity < 0.0) where.InKey("opacity").Fail("the opacity lies in 0..1");

        // Missing data counts as not packed and goes on to List, which reports the missing key.
        const bool packed = layer.Has("data") && TiledTileData::IsPacked(layer.element()["data"]);
        const Json& data = packed ? layer.element()["data"] : layer.List("data");
        const std::size_t cellCount = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        const std::size_t dataCount = packed ? TiledTileData::Count(data) : data.size();
        if (dataCount != cellCount)
            where.InKey("data").Fail("expected " + std::to_string(cellCount) + " tiles, got " + std::to_string(dataCount));
        // Tile numbers per tileset used, in the order first met.
        std::map<std::size_t, std::vector<int>> tilesPerTileset;
        for (std::size_t i = 0; i < cellCount; ++i) {
            // Turns the index back into column and row: in a map 100 wide, index 205 is cell (5,
            // 2).
            const auto cellPlace = [&] {
                return where.InKey("cell (" + std::to_string(i % static_cast<std::size_t>(width_)) + ", " +
                                   std::to_string(i / static_cast<std::size_t>(width_)) + ")");
            };
            std::uint32_t gid = 0;
            if (packed) {
                gid = TiledTileData::At(data, i);
            } else {
                const Json& cell = data[i];
                // The order matters: a negative number has to be caught before the unsigned
                // conversion, which would turn -1 into a huge value.
                if (!cell.is_number_integer() || (!cell.is_number_unsigned() && cell.get<long long>() < 0) ||
                    cell.get<unsigned long long>() > 0xffffffffULL)
                    cellPlace().Fail("expected a tile number, got " + cell.dump());
                gid = static_cast<std::uint32_t>(cell.get<unsigned long long>());
            }
            // Tiled writes 0 for an empty cell.
            if (gid == 0) continue;
            // Tested before the lookup, since the flags are part of the number: tile 5 flipped
            // horizontally arrives as 0x80000005.
            if (gid & kTileFlags) cellPlace().Fail("flipped or rotated tiles are not supported");
            const auto [tileset, local] = FindTile(gid, cellPlace());
            auto& tiles = tilesPerTileset[tileset];
            // Sized when the tileset is first met; -1 marks a cell that holds no tile of this
            // tileset.
            if (tiles.empty()) tiles.assign(cellCount, -1);
            tiles[i] = local;
            // The kinds do not exclude each other, and the marks add up over layers: a cell that
            // is solid in one layer stays solid whatever the others hold there.
            const TiledTileKind kind = tilesets_[tileset].KindOf(local);
            if (kind.solid) solid_.cells[i] = true;
            if (kind.oneWay) oneWay_.cells[i] = true;
            if (kind.hazard) {
                auto& hazard = hazards_[kind.damage];
                if (hazard.cells.empty()) hazard.cells.assign(cellCount, false);
                hazard.cells[i] = true;
            }
        }
        // Comes after the grids are marked, so a hidden layer draws nothing but still gives
        // colliders.
        if (!visible) return;
        for (auto& [index, tiles] : tilesPerTileset) {
            const TiledTileset& tileset = tilesets_[index];
            // A layer that uses several tilesets becomes several objects, told apart by name, such
            // as "Ground (Rocks)".
            auto object = std::make_unique<GameObject>(tilesPerTileset.size() == 1 ? name : name + " (" + tileset.name() + ")");
            // Placed at the map's top left corner, because the cells are numbered from the top
            // row.
            object->transform().set_localPosition({0.f, static_cast<float>(height_) * unit_, 0.f});
            TileLayer& drawn = object->AddComponent<TileLayer>();
            drawn.tileset = tileset.shownName();
            drawn.mapTileset = tileset.atlas();
            drawn.columns = width_;
            drawn.tiles = std::move(tiles);
            drawn.sortingOrder = sortingOrder;
            drawn.color.a = static_cast<float>(opacity);
            built.push_back(std::move(object));
        }
    }

    // Runs after the last layer, so touching tiles from different layers can share a box. Hazards
    // get one group for each amount of damage, in ascending order.
    void AddColliders(std::vector<std::unique_ptr<GameObject>>& built) {
        AddColliderGroup("Solid", "Platforms", solid_, nullptr, built);
        AddColliderGroup("OneWay", "OneWayPlatforms", oneWay_, nullptr, built);
        for (const auto& [damage, grid] : hazards_) AddColliderGroup("Hazard", "Default", grid, &damage, built);
    }

    // One object per kind (and damage), holding a child with a box for each rectangle.
    void AddColliderGroup(const std::string& name, const char* layerName, const ColliderGrid& grid, const int* damage,
                          std::vector<std::unique_ptr<GameObject>>& built) {
        const std::vector<GridRectangle> rectangles = GridRectangles::Cover(grid.cells, width_);
        // A map without such tiles returns before the layer name and the damage component are
        // looked up, so it needs neither.
        if (rectangles.empty()) return;
        const int layer = context_.engine().layers().NameToLayer(layerName);
        if (layer < 0) where_.Fail(std::string("the layer table names no layer '") + layerName + "' for " + name + " tiles");
        const ComponentDescriptor* damageType = nullptr;
        if (damage) {
            damageType = context_.engine().registry().Find("DamageOnTouch");
            if (!damageType || !damageType->add) where_.Fail("hazard tiles need the component type DamageOnTouch, which is not registered");
        }
        // The damage joins the name only when there are several amounts: "Hazard 10" and "Hazard
        // 25", but plain "Hazard" for a single one.
        auto group = std::make_unique<GameObject>(damage && hazards_.size() > 1 ? name + " " + std::to_string(*damage) : name);
        group->set_layer(layer);
        int number = 0;
        for (const GridRectangle& r : rectangles) {
            auto box = std::make_unique<GameObject>(group->name() + " " + std::to_string(++number));
            box->set_layer(layer);
            const Vector2 size{static_cast<float>(r.width) * unit_, static_cast<float>(r.height) * unit_};
            // In a map 20 rows high with one unit per tile, a rectangle at column 4, row 2, 3 wide
            // and 1 high is centred at (5.5, 17.5).
            const Vector3 centre{(static_cast<float>(r.column) + static_cast<float>(r.width) / 2.f) * unit_,
                                 (static_cast<float>(height_ - r.row) - static_cast<float>(r.height) / 2.f) * unit_, 0.f};
            try {
                RequirePositiveUpTo("the collider's size", size, kMaxSize);
                box->transform().set_localPosition(centre);
            } catch (const ArgumentError& e) {
                where_.Fail(box->name() + ": " + e.what());
            }
            BoxCollider2D& collider = box->AddComponent<BoxCollider2D>();
            collider.size = size;
            // Hazards are triggers; solid and one-way boxes are not.
            collider.isTrigger = damage != nullptr;
            if (damage) {
                Component& hurts = damageType->add(*box);
                // The damage is set through the reflected field, as scene data would do it, so
                // this code depends only on the registered names and not on the component's class.
                const FieldAccessor* field = damageType->layout.FindField("DamageCaused");
                BX_ASSERT(field, "DamageOnTouch declares DamageCaused");
                auto scope = context_.InField("DamageCaused");
                field->Read(damageType->cast(hurts), Json(*damage), context_);
            }
            group->AdoptChild(std::move(box));
        }
        built.push_back(std::move(group));
    }

    GameObject& root_;
    TiledMap& component_;
    LoadContext& context_;
    std::vector<std::filesystem::path>& filesRead_;
    TiledLocation where_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = static_cast<float>(kTilePixels);
    // World units per tile.
    float unit_ = 1.f;
    // Sorted by first tile number once ReadTilesets is done; tilesPerTileset refers to entries by
    // index, so the order must not change after that.
    std::vector<TiledTileset> tilesets_;
    ColliderGrid solid_;
    ColliderGrid oneWay_;
    // Keyed by damage. A grid appears, and gets its size, when the first tile with that damage is
    // met.
    std::map<int, ColliderGrid> hazards_;
};

}  // namespace

// Faults about the path and faults inside the map both end in context.Fail, so the message gives
// the scene object's place as well as the one in the map.
void TiledMapLoader::Expand(GameObject& root, TiledMap& map, LoadContext& context, std::vector<std::filesystem::path>& filesRead) {
    auto scope = context.InField("TiledMap.map");
    std::filesystem::path file;
    try {
        file = ResolveInsideFolder(context.engine().assetsRoot(), context.engine().assetsRoot(), map.map);
    } catch (const FieldError& e) {
        context.Fail(e.what());
    }
    try {
        // Held until Build returns, so that the chain covers whatever the map's objects load in
        // turn.
        const IncludeChain::Entry including(file, context.engine().assetsRoot());
        MapBuilder(root, map, context, filesRead).Build(file);
    } catch (const SceneDataError& e) {
        context.Fail(e.what());
    }
}

}  // namespace engine
