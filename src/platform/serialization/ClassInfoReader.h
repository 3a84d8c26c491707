#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/ByteReader.h"
#include "platform/serialization/DecodeError.h"
#include "platform/serialization/Graph.h"

namespace nrbf {

// Reads the class part of a class record that carries member types (after its object id), and
// the additional type information of members and array items, refusing what the format does not
// allow: a member count the remaining bytes cannot hold, a member named twice, an unknown binary
// or primitive type, and a library that no earlier record defined. `isLibrary(id)` says whether
// a library with that id came before.
class ClassInfoReader {
public:
    // Appends the class's members to `members` and returns its layout; `names` is scratch space.
    template <class IsLibrary>
    static Graph::ClassLayout Read(ByteReader& in, bool systemClass, std::size_t recordStart, std::vector<Graph::Member>& members,
                                   std::vector<std::string_view>& names, const IsLibrary& isLibrary) {
        const std::string_view name = in.ReadString("a class name");
        const std::size_t countOffset = in.offset();
        const std::int32_t count = in.ReadInt32("a class's member count");
        // Each member takes at least a name length byte and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / 2)
            Refuse(countOffset, "class '", name, "' declares ", count, " members but only ", in.remaining(), " bytes remain");
        const auto firstMember = static_cast<std::uint32_t>(members.size());
        members.resize(firstMember + static_cast<std::size_t>(count));
        Graph::Member* declared = members.data() + firstMember;
        names.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            names.push_back(in.ReadString("a member name"));
            declared[i].name = {in.OffsetOf(names.back()), static_cast<std::uint32_t>(names.back().size())};
        }
        std::sort(names.begin(), names.end());
        if (const auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end())
            Refuse(recordStart, "the class declares member '", *twice, "' twice");
        for (std::int32_t i = 0; i < count; ++i) {
            const std::size_t offset = in.offset();
            const std::uint8_t type = in.ReadByte("a member's binary type");
            if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                Refuse(offset, "member '", in.View(declared[i].name.offset, declared[i].name.length), "' has the unknown binary type ",
                       type);
            declared[i].type.binaryType = static_cast<BinaryType>(type);
        }
        for (std::int32_t i = 0; i < count; ++i) declared[i].type = ReadAdditionalInfo(in, declared[i].type.binaryType, isLibrary);
        Graph::ClassLayout layout;
        layout.name = {in.OffsetOf(name), static_cast<std::uint32_t>(name.size())};
        layout.firstMember = firstMember;
        layout.memberCount = static_cast<std::uint32_t>(count);
        if (!systemClass) {
            const std::size_t libraryOffset = in.offset();
            layout.libraryId = in.ReadInt32("a class's library id");
            RequireLibrary(layout.libraryId, libraryOffset, isLibrary);
        }
        return layout;
    }

    template <class IsLibrary>
    static Graph::DeclaredType ReadAdditionalInfo(ByteReader& in, BinaryType binaryType, const IsLibrary& isLibrary) {
        Graph::DeclaredType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType(in, "a primitive type");
                break;
            case BinaryType::SystemClass:
                type.className = ReadText(in, "a class name");
                break;
            case BinaryType::Class: {
                type.className = ReadText(in, "a class name");
                const std::size_t offset = in.offset();
                type.libraryId = in.ReadInt32("a library id");
                RequireLibrary(type.libraryId, offset, isLibrary);
                break;
            }
            default:
                break;
        }
        return type;
    }

    static PrimitiveType ReadPrimitiveType(ByteReader& in, const char* field) {
        const std::size_t offset = in.offset();
        const std::uint8_t type = in.ReadByte(field);
        if (!IsMemberPrimitive(type)) Refuse(offset, type, " is not a primitive type a member or an array may have");
        return static_cast<PrimitiveType>(type);
    }

private:
    static Graph::Text ReadText(ByteReader& in, const char* field) {
        const std::string_view text = in.ReadString(field);
        return {in.OffsetOf(text), static_cast<std::uint32_t>(text.size())};
    }

    template <class IsLibrary>
    static void RequireLibrary(std::int32_t id, std::size_t offset, const IsLibrary& isLibrary) {
        if (!isLibrary(id)) Refuse(offset, "library ", id, " is not defined before it is used");
    }
};

}  // namespace nrbf
