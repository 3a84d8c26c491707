#include "platform/serialization/MemberCodec.h"

namespace nrbf {

std::string DescribeRecord(const Graph& graph, std::uint32_t record) {
    const Graph::Record& r = graph.record(record);
    switch (r.kind) {
        case Graph::RecordKind::Library: return "a library";
        case Graph::RecordKind::Class: return "an object of class '" + std::string(graph.View(graph.Layout(r).name)) + "'";
        case Graph::RecordKind::String: return "a string";
        case Graph::RecordKind::PrimitiveArray: return "an array of " + Name(r.primitive);
        case Graph::RecordKind::ItemArray: {
            const Graph::DeclaredType& item = graph.ItemType(r);
            if (item.binaryType == BinaryType::Class || item.binaryType == BinaryType::SystemClass)
                return "an array of '" + std::string(graph.View(item.className)) + "'";
            if (item.binaryType == BinaryType::Primitive) return "an array of " + Name(item.primitive);
            return "an array of " + Name(item.binaryType);
        }
    }
    return "a record";
}

void TextCodec::ReadText(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& text) {
    const Graph& graph = reader.graph();
    if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where a string belongs");
    const Graph::Record& string = graph.record(slot.record);
    if (string.kind != Graph::RecordKind::String)
        reader.Fail(owner, DescribeRecord(graph, slot.record) + " where a string belongs");
    reader.ChargeText(string.count, owner);
    text = std::string(graph.StringValue(string));
}

}  // namespace nrbf
