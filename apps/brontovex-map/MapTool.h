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
// Two maps that print the same build the same objects and colliders. A fault in the map prints
// one line naming it and gives status 1; a wrong command line gives status 2.
class MapTool {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace brontovex
