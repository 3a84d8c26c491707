/*
 * Finds a library's name by scanning the records in order; the graph keeps no id index.
 */
#include "platform/serialization/Graph.h"

namespace nrbf {

std::string_view Graph::LibraryName(std::int32_t libraryId) const {
    for (const Record& record : records_)
        if (record.kind == RecordKind::Library && record.id == libraryId) return View({record.first, record.count});
    return {};
}

}  // namespace nrbf
