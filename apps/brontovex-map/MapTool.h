#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brontovex {

// The commands of brontovex-map (see `brontovex-map --help`):
//   dump MAP [--assets DIR]   expands MAP (a path relative to the assets folder, as a TiledMap
//                             names it) as a scene would and prints every object it builds, with
//                             its layer, tag, position and the fields of its components, and the
//                             level's bounds, as JSON
//   types [--json]            lists every component type and AI graph node type with its editor
//                             fields (name, type, default); see TypeCatalog.h
//   tiled-project OUT [--assets DIR]
//                             writes the Tiled project whose object classes are the prefabs and
//                             their fields (see TiledProject.h); OUT is replaced only when whole
// Two maps that `dump` prints alike build the same objects and colliders. A fault in the map prints
// one line naming it and gives status 1; a wrong command line gives status 2.
class MapTool {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace brontovex
