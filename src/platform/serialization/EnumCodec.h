/*
 * Saves an enumeration as a small class object whose one member, value__, holds the underlying
 * number, and hands the number itself to the codec of the underlying type. Reading goes through a
 * decoded graph or straight from the stream, and both ways take either the object form or a bare
 * number. Whichever way a number arrives, it must be one the enumeration defines; writing keeps
 * the same rule, so a written value can be read back.
 */
#pragma once

#include <string>
#include <type_traits>

#include "platform/serialization/EncodeError.h"
#include "platform/serialization/MemberCodec.h"
#include "platform/serialization/PrimitiveCodec.h"

namespace nrbf {

// An enumeration value: written inline as a value object with the one member value__, read in
// that form or as a plain integer member.
template <SavedEnum E>
struct MemberCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static_assert(PrimitiveValue<Underlying>);
    static constexpr PrimitiveType kType = PrimitiveTraits<Underlying>::type;

    // Built and sealed once, on first use, then shared by each write of this enumeration.
    static const ClassDescription& Description() {
        static const ClassDescription description = [] {
            ClassDescription built{
                std::string(TypeIdentity<E>::name), TypeIdentity<E>::library, {{"value__", MemberCodec<Underlying>::Declared()}}, {}};
            GraphWriter::Seal(built);
            return built;
        }();
        return description;
    }
    // An enumeration without a library is declared as a system class, which carries a name but no
    // library id.
    static TypeRef Declared() {
        const std::string_view library = TypeIdentity<E>::library;
        return {library.empty() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None, std::string(TypeIdentity<E>::name),
                library};
    }
    static bool Accepts(const Graph::DeclaredType& declared) {
        return DeclaredAsClass(declared) || MemberCodec<Underlying>::Accepts(declared);
    }
    static std::string Describe() { return "a value of " + std::string(TypeIdentity<E>::name); }
    static void Write(GraphWriter& writer, const E& value) {
        // The decoder refuses a value the enumeration does not define.
        if (!TypeIdentity<E>::IsDefined(value)) throw EncodeError(std::to_string(static_cast<Underlying>(value)) + " is not " + Describe());
        writer.WriteInlineClassHeader(Description());
        MemberCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    // The slot's kind picks the form: an object is opened by ReadValueObject, a bare number goes
    // to the underlying codec, and a null is refused because an enumeration has no empty value.
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, E& value) {
        Underlying raw{};
        if (slot.kind == Graph::SlotKind::Object) raw = ReadValueObject(reader, slot.record);
        else if (slot.kind == Graph::SlotKind::Null) reader.Fail(owner, "null where " + Describe() + " belongs");
        else MemberCodec<Underlying>::Read(reader, slot, owner, raw);
        value = static_cast<E>(raw);
        if (!TypeIdentity<E>::IsDefined(value)) reader.Fail(owner, std::to_string(raw) + " is not " + Describe());
    }
    // Reads the same two forms without a graph. A member declared primitive has no record kind
    // byte before its value, so that case must be settled before ReadSlotKind.
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, E& value, std::uint32_t depth) {
        Underlying raw{};
        if (declared.binaryType == BinaryType::Primitive) {
            MemberCodec<Underlying>::Stream(reader, declared, raw, depth);
        } else {
            const std::uint8_t kind = reader.ReadSlotKind(declared.binaryType);
            // A null or a reference is left to the graph path, which can resolve the reference or
            // report the reason.
            if (kind == static_cast<std::uint8_t>(RecordType::MemberReference) ||
                kind == static_cast<std::uint8_t>(RecordType::ObjectNull) || !SlotAccepts(declared.binaryType, kind))
                StreamingReader::GiveUp();
            const std::uint32_t layout = reader.ReadClass(kind, reader.in().ReadInt32(""), true);
            // The value object counts as one more level of nesting, as does the read of its
            // member.
            StreamingReader::RequireDepth(depth + 1);
            if (reader.MemberCount(layout) != 1) StreamingReader::GiveUp();
            const Graph::DeclaredType type = reader.MemberType(layout, 0);
            if (reader.MemberName(layout, 0) != "value__" || !MemberCodec<Underlying>::Accepts(type)) StreamingReader::GiveUp();
            MemberCodec<Underlying>::Stream(reader, type, raw, depth + 1);
        }
        value = static_cast<E>(raw);
        if (!TypeIdentity<E>::IsDefined(value)) StreamingReader::GiveUp();
    }

private:
    static Underlying ReadValueObject(GraphReader& reader, std::uint32_t record) {
        const Graph& graph = reader.graph();
        const Graph::Record& object = graph.record(record);
        if (object.kind != Graph::RecordKind::Class)
            reader.Fail(record, DescribeRecord(graph, record) + " where " + Describe() + " belongs");
        const auto members = graph.Members(graph.Layout(object));
        // The shape decides, not the class name, which serves only the message. Exactly one member
        // is required, so taking slot 0 below is within bounds.
        if (members.size() != 1 || graph.View(members[0].name) != "value__" || !MemberCodec<Underlying>::Accepts(members[0].type))
            reader.Fail(record,
                        "class '" + std::string(graph.View(graph.Layout(object).name)) + "' is not an enumeration value of " + Name(kType));
        reader.Enter(record);
        Underlying raw{};
        MemberCodec<Underlying>::Read(reader, graph.Slots(object)[0], record, raw);
        reader.Leave(record);
        return raw;
    }
};

}  // namespace nrbf
