#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brontovex {

// The commands of brontovex-save (see `brontovex-save --help`):
//   dump FILE [--indent N]    prints the save record in FILE as JSON
//   write FILE [--input JSON] reads JSON (standard input by default) and replaces FILE with its
//                             save record
//   check FILE                says whether FILE holds a valid save record
// A fault prints one line naming it (the byte offset in a file, the JSON path in the input) and
// gives status 1, with nothing written; a wrong command line gives one line and status 2.
class SaveTool {
public:
    static constexpr const char* kVersion = BRONTOVEX_VERSION;

    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
};

}  // namespace brontovex
