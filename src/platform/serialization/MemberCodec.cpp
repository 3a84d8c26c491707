/*
 * Puts a decoded record into words for messages, with the class name or item type added where the
 * record has one.
 */
#include "platform/serialization/MemberCodec.h"

namespace nrbf {

std::string DescribeRecord(const Graph& graph, std::uint32_t record) {
    const Graph::Record& r = graph.record(record);
    switch (r.kind) {
        case Graph::RecordKind::Library:
            return "a library";
        case Graph::RecordKind::Class:
            return "an object of class '" + std::string(graph.View(graph.Layout(r).name)) + "'";
        case Graph::RecordKind::String:
            return "a string";
        case Graph::RecordKind::PrimitiveArray:
            return "an array of " + Name(r.primitive);
        case Graph::RecordKind::ItemArray: {
            const Graph::DeclaredType& item = graph.ItemType(r);
            // Just these two kinds are described by className; a string array, say, gets the name
            // of its binary type below.
            if (item.binaryType == BinaryType::Class || item.binaryType == BinaryType::SystemClass)
                return "an array of '" + std::string(graph.View(item.className)) + "'";
            if (item.binaryType == BinaryType::Primitive) return "an array of " + Name(item.primitive);
            return "an array of " + Name(item.binaryType);
        }
    }
    // The switch has no default, so a kind outside its cases ends here.
    return "a record";
}

}  // namespace nrbf
