/*
 * Turns a class's Reflect declaration into code that writes, reads and streams its records. The
 * first use runs Reflect once with a Builder, filling a schema of three parallel lists: the
 * described members, the typed accessors and the expected names with their type checks. Writing
 * walks the accessors in declared order, while both ways of reading first bind the record's
 * members to the schema by name. Streaming runs Reflect again when the stream has the declared
 * order, and otherwise goes through the accessors.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/serialization/ArrayCodec.h"
#include "platform/serialization/EnumCodec.h"
#include "platform/serialization/MemberCodec.h"
#include "platform/serialization/ObjectCodec.h"
#include "platform/serialization/PrimitiveCodec.h"
#include "platform/serialization/TextCodec.h"

namespace nrbf {

// The records of a saved class, from the members its Reflect declares: written as the
// reference formatter writes them, read by member name and declared type.
template <SavedClass T>
struct ClassCodec {
    static void WriteRecord(GraphWriter& writer, const void* object, std::int32_t id) {
        const Schema& schema = Get();
        writer.WriteClassHeader(schema.description, id);
        const T& value = *static_cast<const T*>(object);
        // The values carry no names here; they match the header because one Field call adds both
        // the description and the accessor, at the same index.
        for (const auto& member : schema.members) member->Write(writer, value);
    }

    static void Read(GraphReader& reader, std::uint32_t record, T& value) {
        const Graph& graph = reader.graph();
        const Graph::Record& object = graph.record(record);
        if (object.kind != Graph::RecordKind::Class)
            reader.Fail(record, DescribeRecord(graph, record) + " where a " + std::string(TypeIdentity<T>::name) + " object belongs");
        reader.Enter(record);
        const Schema& schema = Get();
        // binding maps a schema index to a slot in the record. If the class declares A, B, C and
        // the record holds C, A, B, binding is 1, 2, 0, and members are still read in declared
        // order.
        const auto binding = reader.Bind(record, &schema, TypeIdentity<T>::name, schema.expected);
        const auto slots = graph.Slots(object);
        for (std::size_t i = 0; i < schema.members.size(); ++i) {
            try {
                schema.members[i]->Read(reader, slots[binding[i]], record, value);
            } catch (GraphReader::Failure& failure) {
                // Each level adds its own member name and rethrows the same exception object, so a
                // failure deep in nested objects collects the path to it on the way out.
                GraphReader::AddMember(failure, schema.expected[i].name);
                throw;
            }
        }
        reader.Leave(record);
    }

    // How many of this type's member names a class record declares.
    static std::size_t MatchingMembers(const Graph& graph, const Graph::Record& object) {
        std::size_t matching = 0;
        for (const Graph::Member& member : graph.Members(graph.Layout(object)))
            for (const GraphReader::ExpectedMember& want : Get().expected)
                if (graph.View(member.name) == want.name) ++matching;
        return matching;
    }

    static const ClassDescription& Description() { return Get().description; }
    static std::span<const GraphReader::ExpectedMember> Expected() { return Get().expected; }

    // An awaited record of this class, read in one pass.
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        // The depth is checked before anything of the record is read. It is passed to the members
        // unchanged, so this class does not count the level itself.
        StreamingReader::RequireDepth(depth);
        StreamMembers(reader, reader.ReadClass(kind, id, false), *static_cast<T*>(target), depth);
    }

    // The member values of a class record whose class has been read, in stream order.
    static void StreamMembers(StreamingReader& reader, std::uint32_t layout, T& value, std::uint32_t depth) {
        const Schema& schema = Get();
        const StreamingReader::MemberOrder order = reader.Bind(layout, &schema, schema.expected);
        if (order.asExpected) {
            // The usual case, read member after member with no call through the schema.
            InDeclaredOrder members{reader, layout, value, depth};
            T::Reflect(members);
            return;
        }
        // A stream cannot be read out of order, so this loop follows the record, and expectedOf
        // maps the other way from the binding in Read: for a record holding C, A, B against
        // declared A, B, C it is 2, 0, 1. The declared type is looked up by the record's position
        // j, the accessor by the schema's.
        for (std::uint32_t j = 0; j < order.expectedOf.size(); ++j)
            schema.members[order.expectedOf[j]]->Stream(reader, reader.MemberType(layout, j), value, depth);
    }

private:
    // What T::Reflect is given to stream a record whose members come in the declared order.
    struct InDeclaredOrder {
        // C may be a base of T when Reflect lists an inherited field, hence the cast to a pointer
        // to member of T. The name is ignored because Bind has already matched it.
        template <class V, class C>
        InDeclaredOrder& Field(std::string_view, V C::*field) {
            // next advances once per Field call, so Reflect must list the same fields in the same
            // order on every run; a conditional field would pair values with the wrong types.
            MemberCodec<V>::Stream(reader, reader.MemberType(layout, next++), value.*static_cast<V T::*>(field), depth);
            return *this;
        }

        StreamingReader& reader;
        std::uint32_t layout;
        T& value;
        std::uint32_t depth;
        std::uint32_t next = 0;
    };

    // Hides the field type V, so that members of different types fit in one list and can be picked
    // by index at run time.
    struct Member {
        virtual ~Member() = default;
        virtual void Write(GraphWriter& writer, const T& object) const = 0;
        virtual void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, T& object) const = 0;
        virtual void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, T& object, std::uint32_t depth) const = 0;
    };

    template <class V>
    struct TypedMember final : Member {
        explicit TypedMember(V T::*field) : field(field) {}
        void Write(GraphWriter& writer, const T& object) const override { MemberCodec<V>::Write(writer, object.*field); }
        void Read(GraphReader& reader, const Graph::Slot& slot, std::uint32_t owner, T& object) const override {
            MemberCodec<V>::Read(reader, slot, owner, object.*field);
        }
        void Stream(StreamingReader& reader, const Graph::DeclaredType& declared, T& object, std::uint32_t depth) const override {
            MemberCodec<V>::Stream(reader, declared, object.*field, depth);
        }
        V T::*field;
    };

    // Built once, in place, so that the expected names can view the description's strings.
    struct Schema {
        Schema() {
            description.name = std::string(TypeIdentity<T>::name);
            description.library = TypeIdentity<T>::library;
            Builder builder(*this);
            T::Reflect(builder);
            // The names are set only after Reflect has finished, since adding members can move the
            // description's strings and leave earlier views dangling.
            for (std::size_t i = 0; i < expected.size(); ++i) expected[i].name = description.members[i].name;
            GraphWriter::Seal(description);
        }
        // A copy's expected names would still view the strings of the schema it was copied from.
        Schema(const Schema&) = delete;
        Schema& operator=(const Schema&) = delete;

        ClassDescription description;
        std::vector<std::unique_ptr<Member>> members;
        std::vector<GraphReader::ExpectedMember> expected;
    };

    // What T::Reflect(auto& t) is given: t.Field("Name", &T::Name) for each member, in order.
    class Builder {
    public:
        explicit Builder(Schema& schema) : schema_(schema) {}

        template <class V, class C>
        Builder& Field(std::string name, V C::*field) {
            static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
            schema_.description.members.push_back({std::move(name), MemberCodec<V>::Declared()});
            schema_.members.push_back(std::make_unique<TypedMember<V>>(static_cast<V T::*>(field)));
            // The name stays empty until the Schema constructor fills it in. The entry must still
            // be added here to keep the three lists at equal indexes.
            schema_.expected.push_back({{}, &MemberCodec<V>::Accepts, &MemberCodec<V>::Describe});
            return *this;
        }

    private:
        Schema& schema_;
    };

    // A function-local static is built on first use, exactly once even when threads race, and is
    // read-only afterwards, so callers need no lock and may keep references to it.
    static const Schema& Get() {
        static const Schema schema;
        return schema;
    }
};

}  // namespace nrbf
