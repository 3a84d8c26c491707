/*
 * Encodes and decodes string members in two variants over a shared base: the plain string refuses
 * null, the optional one maps null to an empty optional. Each decodes along two paths, from the
 * slots of a built graph through ReadText or straight from the stream through StreamText.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/serialization/MemberCodec.h"

namespace nrbf {

// Text, null or not.
struct TextCodec {
    static TypeRef Declared() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static bool Accepts(const Graph::DeclaredType& declared) { return declared.binaryType == BinaryType::String; }
    static std::string Describe() { return "a string"; }
    static void ReadText(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& text);
    // The text of a string member or item, or nothing for a null one.
    static std::optional<std::string_view> StreamText(StreamingReader& reader, std::uint8_t kind) {
        std::string_view text;
        // The caller has already consumed the kind byte, so each branch reads only what follows
        // it: inline text, or the id of text to look up.
        if (kind == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) text = reader.ReadInlineString();
        else if (kind == static_cast<std::uint8_t>(RecordType::MemberReference)) text = reader.StringById(reader.in().ReadInt32(""));
        else if (kind == static_cast<std::uint8_t>(RecordType::ObjectNull)) return std::nullopt;
        else StreamingReader::GiveUp();
        // Inline and referenced text are both charged here, so ten references to a 100-byte string
        // add 1000 bytes; a null has returned before this.
        reader.ChargeText(text.size());
        return text;
    }
};

template <>
struct MemberCodec<std::string> : TextCodec {
    static void Write(GraphWriter& writer, const std::string& value) { writer.WriteString(value); }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::string& value) {
        // Tested first because ReadText would report a null slot as a primitive.
        if (slot.kind == Graph::SlotKind::Null) reader.Fail(owner, "null where a string belongs");
        ReadText(reader, slot, owner, value);
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, std::string& value, std::uint32_t) {
        const auto text = StreamText(reader, reader.in().ReadByte(""));
        // Only null gives an empty optional; a string of length zero still holds a value and
        // passes.
        if (!text) StreamingReader::GiveUp();
        value = std::string(*text);
    }
};

template <>
struct MemberCodec<std::optional<std::string>> : TextCodec {
    static void Write(GraphWriter& writer, const std::optional<std::string>& value) {
        if (value) writer.WriteString(*value);
        else writer.WriteNull();
    }
    static void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, std::optional<std::string>& value) {
        if (slot.kind == Graph::SlotKind::Null) {
            value.reset();
            return;
        }
        // The old value is replaced by an empty string before ReadText checks the slot and fills
        // it.
        ReadText(reader, slot, owner, value.emplace());
    }
    static void Stream(StreamingReader& reader, const Graph::DeclaredType&, std::optional<std::string>& value, std::uint32_t) {
        const auto text = StreamText(reader, reader.in().ReadByte(""));
        if (text) value.emplace(*text);
        else value.reset();
    }
};

}  // namespace nrbf
