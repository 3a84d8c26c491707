#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Vector3.h"
#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/LoadContext.h"
#include "platform/engine/scene/TiledLocation.h"
#include "platform/engine/scene/TiledProperties.h"

namespace engine {

// Builds the objects of a map's object layers from their prefabs (see TiledMapLoader). The ids of
// every object layer are declared first, so that an object property may name an object of any
// layer; the references are set once every object is built.
class TiledObjectBuilder {
public:
    // How Tiled's pixels (y down from the map's top) become the map object's local units.
    struct Frame {
        float pixelsPerUnit = 16.f;
        float mapPixelHeight = 0.f;
    };

    // `mapFile` is the map as it is named from the scene ("maps/level1.tmj").
    TiledObjectBuilder(Engine& engine, const std::string& mapFile, Frame frame, std::vector<std::filesystem::path>& filesRead);

    void DeclareLayer(const Json& layer, const TiledLocation& where);
    std::unique_ptr<GameObject> BuildLayer(const Json& layer, const std::string& name, const TiledLocation& where);
    // Sets the fields that reference objects; a fault names the object and the property.
    void ResolveReferences();

    // The rectangle of the object of type "bounds", in the map object's units, if there is one.
    const std::optional<std::pair<Vector3, Vector3>>& bounds() const { return bounds_; }

private:
    std::unique_ptr<GameObject> BuildObject(const Json& spec, const TiledLocation& layerWhere);
    void ReadBounds(double x, double y, double width, double height, const TiledLocation& where);
    GameObject& LoadPrefab(const std::string& path, const TiledLocation& where);
    void ApplyProperty(GameObject& object, const TiledProperty& property, const TiledLocation& where);
    void ApplyOverride(GameObject& object, const TiledProperty& property, const TiledLocation& where);
    Vector3 ToLocal(double x, double y) const;

    Engine& engine_;
    LoadContext context_;
    Frame frame_;
    std::vector<std::filesystem::path>& filesRead_;
    std::set<long long> ids_;
    std::set<long long> declaredIds_;
    std::optional<std::pair<Vector3, Vector3>> bounds_;
};

}  // namespace engine
