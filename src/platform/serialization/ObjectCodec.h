/*
 * Handles members whose value is another saved object, which the stream holds as a reference while
 * the object's own record comes elsewhere. ObjectCodec has the parts common to a plain member and
 * an optional one; the two MemberCodec specialisations differ in how they take null, which the
 * plain one refuses and the optional one turns into an empty value. Writing queues the object and
 * one-pass reading registers its address, so in both cases the object has to stay where it is
 * until its record has been handled.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/serialization/MemberCodec.h"

namespace nrbf {

// An object of a saved class, by reference.
template <SavedClass R>
struct ObjectCodec {
    static TypeRef Declared() {
        // A type without a library is declared as SystemClass, one with a library as Class.
        const std::string_view library = TypeIdentity<R>::library;
        return {library.empty() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None, std::string(TypeIdentity<R>::name),
                library};
    }
    static bool Accepts(const Graph::DeclaredType& declared) { return DeclaredAsClass(declared); }
    static std::string Describe() { return "a " + std::string(TypeIdentity<R>::name) + " object"; }
    static void WriteObject(GraphWriter& writer, const R& value) { writer.WriteReference(&value, &ClassCodec<R>::WriteRecord); }
    static void ReadObject(GraphReader& reader, std::uint32_t record, R& value) { ClassCodec<R>::Read(reader, record, value); }
    // A reference to the object, or null; false for null.
    static bool StreamObject(StreamingReader& reader, std::uint8_t kind, const auto& target, std::uint32_t depth) {
        if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        if (kind != static_cast<std::uint8_t>(RecordType::MemberReference)) StreamingReader::GiveUp();
        // target is called here and nowhere else, so a null never makes a value in an optional.
        // The referenced object lies one level below its owner: a member of an object at depth 3
        // is awaited at depth 4.
        reader.Await(reader.in().ReadInt32(""), target(), &ClassCodec<R>::StreamRecord, depth + 1);
        return true;
    }
};

template <SavedClass R>
struct MemberCodec<R> : ObjectCodec<R> {
    static void Write(GraphWriter& writer, const R& value) { ObjectCodec<R>::WriteObject(writer, value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, R& value) {
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "null where " + ObjectCodec<R>::Describe() + " belongs");
        ObjectCodec<R>::ReadObject(reader, slot.record, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, R& value, std::uint32_t depth) {
        if (!ObjectCodec<R>::StreamObject(
                reader, reader.ReadSlotKind(declared.binaryType), [&] { return &value; }, depth))
            StreamingReader::GiveUp();
    }
};

template <SavedClass R>
struct MemberCodec<std::optional<R>> : ObjectCodec<R> {
    static void Write(GraphWriter& writer, const std::optional<R>& value) {
        if (value) ObjectCodec<R>::WriteObject(writer, *value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<R>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        if (slot.kind != Graph::SlotKind::Object) reader.Fail(owner, "a primitive where " + ObjectCodec<R>::Describe() + " belongs");
        // emplace destroys any earlier value, so the object is read into a newly constructed one.
        ObjectCodec<R>::ReadObject(reader, slot.record, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, std::optional<R>& value, std::uint32_t depth) {
        if (!ObjectCodec<R>::StreamObject(
                reader, reader.ReadSlotKind(declared.binaryType), [&] { return &value.emplace(); }, depth))
            value.reset();
    }
};

}  // namespace nrbf
