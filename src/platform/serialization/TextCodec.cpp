/*
 * Resolves a slot of the decoded graph to its string record, checks both kinds on the way, and
 * charges the length to the reader before the text is copied out.
 */
#include "platform/serialization/TextCodec.h"

namespace nrbf {

void TextCodec::ReadText(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& text) {
    const Graph& graph = reader.graph();
    if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where a string belongs");
    const Graph::Record& string = graph.record(slot.record);
    if (string.kind != Graph::RecordKind::String) reader.Fail(owner, DescribeRecord(graph, slot.record) + " where a string belongs");
    reader.ChargeText(string.count, owner);
    text = std::string(graph.StringValue(string));
}

}  // namespace nrbf
