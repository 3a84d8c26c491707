/*
 * Builds the location text that goes in front of error messages. Each step inwards returns a
 * longer copy and leaves the original as it was, so one location can serve many siblings.
 */
#include "platform/engine/scene/TiledLocation.h"

#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SceneDataError.h"

namespace engine {

TiledLocation TiledLocation::With(const std::string& segment) const {
    TiledLocation inner = *this;
    // Every segment brings its own leading ": ", which PathInFile relies on when it cuts two
    // characters.
    inner.path_ += ": " + segment;
    return inner;
}

TiledLocation TiledLocation::InLayer(const std::string& name) const { return With("layer '" + name + "'"); }

TiledLocation TiledLocation::InObject(long long id, const std::string& name) const {
    // An unnamed object shows its number alone, as in "object 3".
    return With("object " + std::to_string(id) + (name.empty() ? "" : " '" + name + "'"));
}

TiledLocation TiledLocation::InTileset(const std::string& name) const { return With("tileset '" + name + "'"); }

TiledLocation TiledLocation::InTile(long long id) const { return With("tile " + std::to_string(id)); }

TiledLocation TiledLocation::InProperty(const std::string& name) const { return With("property '" + name + "'"); }

TiledLocation TiledLocation::InKey(const std::string& name) const { return With(name); }

std::string TiledLocation::Text() const { return file_ + path_; }

void TiledLocation::Fail(const std::string& reason) const { throw SceneDataError(PrintableText(Text() + ": " + reason)); }

}  // namespace engine
