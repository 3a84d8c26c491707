/*
 * Holds the slow paths of reading a decoded graph into typed records: building a binding the first
 * time a class layout is read as a type, and turning a refusal into a message. BindAnew stores its
 * result in a list per layout, so later calls to Bind find it without comparing names. The
 * refusals go through Fail, which throws a Failure carrying a byte offset; callers add path steps
 * as it unwinds, and ToDecodeError joins them into the final text.
 */
#include "platform/serialization/GraphReader.h"

#include "platform/serialization/DecodeError.h"
#include "platform/serialization/DecodeLimits.h"

namespace nrbf {

GraphReader::GraphReader(const Graph& graph)
    : graph_(graph),
      states_(graph.recordCount(), kUnread),
      bindings_(graph.layoutCount(), nullptr),
      textLeft_(DecodeLimits::kMaxTextBytes) {}

// Matches members by name, so the stream may declare them in another order: with members B, A and
// expected A, B the slots are 1, 0.
std::span<const std::uint32_t> GraphReader::BindAnew(std::uint32_t record, const void* type, std::string_view typeName,
                                                     std::span<const ExpectedMember> expected) {
    const Graph::Record& classRecord = graph_.record(record);
    const Graph::ClassLayout& layout = graph_.Layout(classRecord);
    const std::span<const Graph::Member> members = graph_.Members(layout);
    const std::string className(graph_.View(layout.name));
    std::vector<std::uint32_t> slots;
    slots.reserve(expected.size());
    for (const ExpectedMember& want : expected) {
        std::uint32_t found = 0;
        while (found < members.size() && graph_.View(members[found].name) != want.name) ++found;
        if (found == members.size())
            Fail(record, "class '" + className + "' lacks the member '" + std::string(want.name) + "' of " + std::string(typeName));
        if (!want.accepts(members[found].type))
            Fail(record, "class '" + className + "' declares '" + std::string(want.name) + "' as " + Describe(members[found].type) +
                             ", which cannot hold " + want.describe());
        slots.push_back(found);
    }
    // Once each expected name has been found, equal counts leave no room for a further member,
    // given that the expected names are distinct. The search for the extra one runs only when the
    // counts differ.
    if (members.size() != expected.size())
        for (const Graph::Member& member : members) {
            bool wanted = false;
            for (const ExpectedMember& want : expected) wanted = wanted || graph_.View(member.name) == want.name;
            if (!wanted)
                Fail(record, "class '" + className + "' has a member '" + std::string(graph_.View(member.name)) + "' that " +
                                 std::string(typeName) + " does not have");
        }
    // A deque keeps its elements in place when it grows at the end, so the list pointers and the
    // spans already handed out stay valid. The new binding goes to the front and links to the
    // previous head.
    Binding& binding = bindingStore_.emplace_back(Binding{type, std::move(slots), bindings_[classRecord.layout]});
    bindings_[classRecord.layout] = &binding;
    return binding.slots;
}

void GraphReader::RefuseRevisit(std::uint32_t record) const {
    // The state is still kReading only between Enter and Leave, so this record encloses the one
    // that led here.
    if (states_[record] == kReading) Fail(record, "a reference cycle leads back to this object");
    Fail(record, "the object is reached a second time, but saved records form a tree");
}

void GraphReader::RefuseDepth(std::uint32_t record) const {
    Fail(record, "objects are nested more than " + std::to_string(DecodeLimits::kMaxDepth) + " deep");
}

std::string GraphReader::Describe(const Graph::DeclaredType& type) const {
    switch (type.binaryType) {
        case BinaryType::Primitive:
            return "Primitive " + Name(type.primitive);
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray of " + Name(type.primitive);
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return Name(type.binaryType) + " '" + std::string(graph_.View(type.className)) + "'";
        default:
            return Name(type.binaryType);
    }
}

void GraphReader::RefuseText(std::uint32_t record) const {
    Fail(record, "the strings would take more than " + std::to_string(DecodeLimits::kMaxTextBytes) + " bytes in all");
}

void GraphReader::Fail(std::uint32_t record, const std::string& reason) const { throw Failure{graph_.record(record).offset, reason, {}}; }

DecodeError GraphReader::ToDecodeError(const Failure& failure, std::string_view rootName) {
    std::string path(rootName);
    // Steps were added from the inside out, so they are walked backwards: CollectedStars, 3,
    // Scenes becomes .Scenes[3].CollectedStars after the root name.
    for (auto step = failure.steps.rbegin(); step != failure.steps.rend(); ++step) {
        if (step->member.empty()) {
            path += '[';
            path += std::to_string(step->index);
            path += ']';
        } else {
            path += ".";
            path += step->member;
        }
    }
    return DecodeError(failure.offset, path + ": " + failure.reason);
}

}  // namespace nrbf
