/*
 * Checks that GraphDecoder turns a byte stream into a graph of records, and that it refuses a
 * malformed stream with the right offset and reason. The streams are mostly built record by record
 * with StreamBuilder. Refusals() lists malformed ones, and a parameterised test decodes each and
 * compares what the DecodeError says; a further test cuts valid streams short at every length. The
 * remaining tests read well-formed streams through Graph, where a record gives its slots and a
 * slot is a null, a primitive's bits or the way to another record. Offsets count from the first
 * byte, and the stream header takes 17.
 */
#include "platform/serialization/GraphDecoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/serialization/DecodeError.h"
#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/StreamBuilder.h"
#include "platform/serialization/TestFiles.h"

namespace nrbf {
namespace {

using testing::StreamBuilder;

// Header, library 2 "L", and the start of root class 1 "C" { string s; int n; } up to its values.
StreamBuilder RootWithStringAndInt() {
    StreamBuilder b;
    b.Header().Library(2, "L");
    b.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(2).Text("s").Text("n");
    // The type bytes of the members come first, then the extra data that some types need: nothing
    // for String, the primitive type for Primitive. The last number is the library id, so the
    // value of s follows directly.
    b.Types({BinaryType::String, BinaryType::Primitive}).Type(PrimitiveType::Int32).Int32(2);
    return b;
}

// Header, library 2 and root class 1 "O" { object o; } up to its value.
StreamBuilder RootWithObject() {
    StreamBuilder b;
    b.Header().Library(2, "L");
    b.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("O").Int32(1).Text("o").Type(BinaryType::Object).Int32(2);
    return b;
}

// Header and a root string array of `length` items, up to its items.
StreamBuilder RootStringArray(std::int32_t length) {
    StreamBuilder b;
    // Kind, id and length take 9 bytes after the 17 of the header, so the first item is at offset
    // 26.
    b.Header().Record(RecordType::ArraySingleString).Int32(1).Int32(length);
    return b;
}

// Header and a root primitive array of `type`, up to its items.
StreamBuilder RootPrimitiveArray(std::int32_t length, PrimitiveType type) {
    StreamBuilder b;
    // The length is at offset 22 and the type byte comes after it, which puts the first item at
    // offset 27.
    b.Header().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(length).Type(type);
    return b;
}

// One malformed stream, with the offset and a part of the reason that its DecodeError must give.
// The name becomes part of the test's name.
struct Refusal {
    std::string name;
    std::vector<std::byte> stream;
    std::size_t offset;
    std::string reason;
};

// Each case builds its stream and notes the offset of the fault as it goes.
std::vector<Refusal> Refusals() {
    std::vector<Refusal> cases;
    const auto add = [&](std::string name, const std::function<std::size_t(StreamBuilder&)>& build, std::string reason) {
        StreamBuilder b;
        const std::size_t offset = build(b);
        cases.push_back({std::move(name), b.bytes(), offset, std::move(reason)});
    };
    add(
        "Empty", [](StreamBuilder&) { return 0; }, "the stream ends inside the stream header");
    add(
        "NoStreamHeader",
        [](StreamBuilder& b) {
            b.Record(RecordType::ClassWithMembersAndTypes).Int32(1);
            return 0;
        },
        "does not begin with a stream header");
    add(
        "VersionOneOne",
        [](StreamBuilder& b) {
            b.Header(1, 1, 1).End();
            // The header is a kind byte, then root id, header id, major and minor version of 4
            // bytes each, starting at 1, 5, 9 and 13. So 9 is where the version begins, though it
            // is the minor number that differs.
            return 9;
        },
        "format version 1.1 is not supported");
    add(
        "RootIdZero",
        [](StreamBuilder& b) {
            b.Header(0).End();
            return 1;
        },
        "the root id 0 is not positive");
    add(
        "NoEndRecord",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            b.String(3, "x").Int32(7);
            // Both member values are there, so the end of the stream is the very place where the
            // end record should stand.
            return b.offset();
        },
        "the end record is missing");
    add(
        "UnknownRecordKind",
        [](StreamBuilder& b) {
            b.Header().Byte(0x13);
            return 17;
        },
        "unknown record kind 19");
    add(
        "ClassWithoutMemberTypes",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ClassWithMembers).Int32(1);
            return 17;
        },
        "class records without member types (ClassWithMembers) are not supported");
    add(
        "RemotingRecord",
        [](StreamBuilder& b) {
            b.Header().Byte(0x15);
            return 17;
        },
        "remoting records (kind 21)");
    add(
        "SecondHeader",
        [](StreamBuilder& b) {
            b.Header().Header();
            return 17;
        },
        "a second stream header");
    add(
        "NullAtTopLevel",
        [](StreamBuilder& b) {
            b.Header().Null().End();
            return 17;
        },
        "an ObjectNull record cannot stand outside a member or an array");
    add(
        "TrailingBytes",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            b.String(3, "x").Int32(7).End();
            const std::size_t offset = b.offset();
            b.Byte(0x00);
            return offset;
        },
        "the end record is followed by 1 more byte");
    add(
        "IdUsedTwice",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            // Adding 1 skips the record kind, so that the offset is that of the id. Libraries and
            // objects share one set of ids: 2 is already taken by library "L", whose record is at
            // 17.
            const std::size_t offset = b.offset() + 1;
            b.String(2, "x").Int32(7).End();
            return offset;
        },
        "the object id 2 is used twice (first by the record at offset 17)");
    add(
        "NegativeStringId",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            const std::size_t offset = b.offset() + 1;
            // A string record's id must be positive; negative ids are accepted for class values
            // written inline, as a later test shows.
            b.String(-3, "x").Int32(7).End();
            return offset;
        },
        "the object id -3 is not positive");
    add(
        "ZeroObjectId",
        [](StreamBuilder& b) {
            b.Header().String(0, "x").End();
            return 18;
        },
        "the object id 0 is not positive");
    add(
        "UndefinedLibrary",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(0);
            const std::size_t offset = b.offset();
            b.Int32(7).End();
            return offset;
        },
        "library 7 is not defined before it is used");
    add(
        "ClassWithIdBeforeItsClass",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ClassWithId).Int32(1).Int32(5).End();
            // The kind is at 17, the object's own id at 18, and at 22 the id of the record that
            // lends its class.
            return 22;
        },
        "ClassWithId takes its class from object 5, but no class record with that id comes before it");
    add(
        "DanglingReference",
        [](StreamBuilder& b) {
            b = RootWithObject();
            // A reference may point forward, so the lack is certain only once the whole stream has
            // been read; the offset is still that of the reference record.
            const std::size_t offset = b.offset();
            b.Reference(9).End();
            return offset;
        },
        "a reference to object 9, which the stream lacks");
    add(
        "ReferenceToALibrary",
        [](StreamBuilder& b) {
            b = RootWithObject();
            const std::size_t offset = b.offset();
            b.Reference(2).End();
            return offset;
        },
        "a reference to library 2 where an object belongs");
    add(
        "NegativeReference",
        [](StreamBuilder& b) {
            b = RootWithObject();
            const std::size_t offset = b.offset();
            b.Reference(-4).End();
            return offset;
        },
        "a reference to the non-positive id -4");
    add(
        "MissingRoot",
        [](StreamBuilder& b) {
            b.Header(5).String(1, "x").End();
            // The root id stands in the header at offset 1, and that is the place reported even
            // though the string record itself is well formed.
            return 1;
        },
        "the root object 5 is not in the stream");
    add(
        "MemberCountLargerThanTheFile",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(1000000).End();
            // The kind is at 17, the id at 18, and the name with its length byte at 22 and 23, so
            // the count is at 24. After it just the end record's one byte remains, too little for
            // a million names.
            return 24;
        },
        "class 'C' declares 1000000 members but only 1 bytes remain");
    add(
        "NegativeMemberCount",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(-1).End();
            return 24;
        },
        "class 'C' declares -1 members");
    add(
        "HugeStringLength",
        [](StreamBuilder& b) {
            // The length is stored in groups of 7 bits, lowest first: four groups of ones and then
            // 7 give 2^31 - 1, the largest that fits. The prefix is therefore well formed, and it
            // is refused for the bytes it claims.
            b.Header().Record(RecordType::BinaryObjectString).Int32(1).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End();
            return 22;
        },
        "a string value claims 2147483647 bytes but only 1 remain");
    add(
        "LengthPrefixTooLong",
        [](StreamBuilder& b) {
            // With 8 in the fifth byte the value would be 2^31, which no longer fits a signed
            // 32-bit number, so the prefix itself is refused.
            b.Header().Record(RecordType::BinaryObjectString).Int32(1).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x08}).End();
            return 22;
        },
        "the length of a string value is malformed");
    add(
        "InvalidUtf8",
        [](StreamBuilder& b) {
            b.Header().String(1, "ab\xC3").End();
            // The text starts at 23, after its length byte at 22. C3 opens a two-byte character,
            // but the text ends there, so the offset is that of C3 and not of the text.
            return 25;
        },
        "a string value is not valid UTF-8");
    add(
        "OverlongUtf8",
        [](StreamBuilder& b) {
            // C0 80 spells the zero character in two bytes where one is enough, a form that UTF-8
            // forbids.
            b.Header().String(1, "\xC0\x80").End();
            return 23;
        },
        "a string value is not valid UTF-8");
    add(
        "PrimitiveArrayLargerThanTheFile",
        [](StreamBuilder& b) {
            b = RootPrimitiveArray(1000000, PrimitiveType::Int32);
            b.End();
            return 22;
        },
        "an array of 1000000 Int32 items needs 4000000 bytes but only 1 remain");
    add(
        "NegativeArrayLength",
        [](StreamBuilder& b) {
            b = RootStringArray(-1);
            b.End();
            return 22;
        },
        "an array of -1 items");
    add(
        "ArrayBeyondTheItemLimit",
        [](StreamBuilder& b) {
            b = RootStringArray(0x7FFFFFC7);
            // A single null run could fill this array, so the bytes left say nothing about whether
            // the length is plausible. Without a limit on items, this stream of 32 bytes could ask
            // for over two billion slots.
            b.Record(RecordType::ObjectNullMultiple).Int32(0x7FFFFFC7).End();
            return 22;
        },
        "the stream declares more than 1048576 members and array items in all");
    add(
        "NullRunOverflowingItsArray",
        [](StreamBuilder& b) {
            b = RootStringArray(2);
            b.Record(RecordType::ObjectNullMultiple256).Byte(3).End();
            return 26;
        },
        "a run of 3 nulls where 2 array items are left");
    add(
        "EmptyNullRun",
        [](StreamBuilder& b) {
            b = RootStringArray(2);
            b.Record(RecordType::ObjectNullMultiple256).Byte(0).End();
            return 26;
        },
        "a run of 0 nulls");
    add(
        "NullRunForAMember",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            const std::size_t offset = b.offset();
            // A run of 2 would match the two members by count, but runs stand for array items
            // only.
            b.Record(RecordType::ObjectNullMultiple256).Byte(2).Int32(7).End();
            return offset;
        },
        "a null run cannot stand for a member");
    add(
        "ClassRecordInAStringMember",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            const std::size_t offset = b.offset();
            // Class 1 is known by now, so the record could be read; it is the declared String type
            // that rules it out.
            b.Record(RecordType::ClassWithId).Int32(3).Int32(1).End();
            return offset;
        },
        "a ClassWithId record cannot stand where a String member is declared");
    add(
        "EndRecordInAMember",
        [](StreamBuilder& b) {
            b = RootWithStringAndInt();
            const std::size_t offset = b.offset();
            b.End();
            return offset;
        },
        "a MessageEnd record cannot stand where a String member is declared");
    add(
        "UnknownRecordKindInAnItem",
        [](StreamBuilder& b) {
            b = RootStringArray(1);
            b.Byte(0x30).End();
            return 26;
        },
        "unknown record kind 48");
    add(
        "PrimitiveTypeFour",
        [](StreamBuilder& b) {
            b.Header()
                .Library(2, "L")
                .Record(RecordType::ClassWithMembersAndTypes)
                .Int32(1)
                .Text("C")
                .Int32(1)
                .Text("n")
                .Type(BinaryType::Primitive);
            const std::size_t offset = b.offset();
            b.Byte(0x04).Int32(2).Int32(0).End();
            return offset;
        },
        "4 is not a primitive type");
    add(
        "PrimitiveTypeString",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1).Byte(0x12).End();
            return 26;
        },
        "18 is not a primitive type");
    add(
        "UnknownBinaryType",
        [](StreamBuilder& b) {
            b.Header().Library(2, "L").Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("C").Int32(1).Text("n");
            const std::size_t offset = b.offset();
            b.Byte(0x08).Int32(2).End();
            return offset;
        },
        "member 'n' has the unknown binary type 8");
    add(
        "MemberNamedTwice",
        [](StreamBuilder& b) {
            b.Header().Library(2, "L");
            // The offset is that of the whole class record, not of the second name.
            const std::size_t offset = b.offset();
            b.Record(RecordType::ClassWithMembersAndTypes)
                .Int32(1)
                .Text("C")
                .Int32(2)
                .Text("a")
                .Text("a")
                .Types({BinaryType::Primitive, BinaryType::Primitive});
            b.Type(PrimitiveType::Int32).Type(PrimitiveType::Int32).Int32(2).Int32(1).Int32(2).End();
            return offset;
        },
        "the class declares member 'a' twice");
    add(
        "RectangularArray",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::BinaryArray).Int32(1).Byte(2).Int32(2).End();  // shape 2: rectangular
            // The shape byte is at 22, after kind and id, and the rank follows at 23, which is
            // where the next case is refused.
            return 22;
        },
        "array shape 2 is not supported");
    add(
        "SingleArrayOfRankTwo",
        [](StreamBuilder& b) {
            b.Header().Record(RecordType::BinaryArray).Int32(1).Byte(kSingleArray).Int32(2).End();
            return 23;
        },
        "a single-dimension array of rank 2");
    add(
        "SurrogateChar",
        [](StreamBuilder& b) {
            b = RootPrimitiveArray(1, PrimitiveType::Char);
            // ED A0 80 is U+D800 in the bit pattern of UTF-8: half of a surrogate pair, and no
            // character alone.
            b.Bytes({0xED, 0xA0, 0x80}).End();
            return 27;
        },
        "an array's items is not a valid character");
    add(
        "DecimalThatIsNoNumber",
        [](StreamBuilder& b) {
            b = RootPrimitiveArray(1, PrimitiveType::Decimal);
            // Decimals are stored as text, so any string can turn up here; one with an exponent is
            // not accepted.
            b.Text("1e5").End();
            return 27;
        },
        "'1e5' is not a decimal number");
    add(
        "DateTimeOutOfRange",
        [](StreamBuilder& b) {
            b = RootPrimitiveArray(1, PrimitiveType::DateTime);
            // Read from the low byte up, the 62 lower bits are all ones and the top two are zero.
            // That many ticks of 100 ns lie beyond the end of the year 9999.
            b.Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}).End();
            return 27;
        },
        "a DateTime beyond the last representable day");
    add(
        "LargerThanFourMebibytes",
        [](StreamBuilder& b) {
            b = RootPrimitiveArray(static_cast<std::int32_t>(DecodeLimits::kMaxStreamSize), PrimitiveType::Byte);
            // 27 bytes before the items, 4194304 items and the end record make 4194332. The size
            // counts against the stream as a whole, hence offset 0.
            b.Repeated(DecodeLimits::kMaxStreamSize, 0).End();
            return 0;
        },
        "the stream has 4194332 bytes, more than the limit of 4194304");
    return cases;
}

// googletest finds this through the type's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class GraphDecoderRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(GraphDecoderRefusalTest, GivesTheOffsetAndTheReason) {
    const Refusal& refusal = GetParam();
    try {
        GraphDecoder::Decode(refusal.stream);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.offset(), refusal.offset) << e.what();
        EXPECT_NE(e.reason().find(refusal.reason), std::string::npos) << e.what();
    }
}

// googletest builds the test names from these, so each case's name must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(MalformedStreams, GraphDecoderRefusalTest, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.name; });

TEST(GraphDecoderTest, RefusesEveryTruncationOfTheVectors) {
    for (const std::string& name : testing::VectorNames()) {
        if (name == "progress-300-levels") continue;  // the others hold every record kind it has
        const std::vector<std::byte> stream = testing::ReadBytes(testing::VectorPath(name + ".binary"));
        // The full length is left out, since that stream is valid. Decoding every prefix takes
        // time that grows with the square of the size.
        for (std::size_t length = 0; length < stream.size(); ++length) {
            const std::vector<std::byte> prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
            try {
                GraphDecoder::Decode(prefix);
                ADD_FAILURE() << name << " cut to " << length << " bytes decoded";
            } catch (const DecodeError& e) {
                ASSERT_LE(e.offset(), length) << name << ": " << e.what();
            }
        }
    }
}

TEST(GraphDecoderTest, ResolvesBackwardAndForwardReferences) {
    StreamBuilder b;
    b.Header().String(5, "early").Library(2, "L");
    b.Record(RecordType::ClassWithMembersAndTypes)
        .Int32(1)
        .Text("P")
        .Int32(2)
        .Text("a")
        .Text("b")
        .Types({BinaryType::Object, BinaryType::Object})
        .Int32(2);
    // String 5 is read before the class and string 6 after it. Both slots must lead to the string
    // itself and not to a reference record. The root is record 1 by the header's id, though it is
    // not the first in the stream.
    b.Reference(5).Reference(6).String(6, "late").End();
    const Graph graph = GraphDecoder::Decode(b.bytes());
    const auto slots = graph.Slots(graph.record(graph.root()));
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(graph.StringValue(graph.record(slots[0].record)), "early");
    EXPECT_EQ(graph.StringValue(graph.record(slots[1].record)), "late");
}

TEST(GraphDecoderTest, NullRunsFillTheirItems) {
    StreamBuilder b = RootStringArray(300);
    // 1 string, 2 nulls, 296 nulls and 1 string make 300, at indexes 0, 1 to 2, 3 to 298 and 299.
    // The first kind of run counts in one byte, so 296 needs the second.
    b.String(2, "a")
        .Record(RecordType::ObjectNullMultiple256)
        .Byte(2)
        .Record(RecordType::ObjectNullMultiple)
        .Int32(296)
        .String(3, "b")
        .End();
    const Graph graph = GraphDecoder::Decode(b.bytes());
    const auto slots = graph.Slots(graph.record(graph.root()));
    ASSERT_EQ(slots.size(), 300u);
    EXPECT_EQ(slots[0].kind, Graph::SlotKind::Object);
    for (std::size_t i = 1; i < 299; ++i) ASSERT_EQ(slots[i].kind, Graph::SlotKind::Null) << i;
    EXPECT_EQ(graph.StringValue(graph.record(slots[299].record)), "b");
}

TEST(GraphDecoderTest, ReadsInlineValuesWithNegativeIdsAndTheirLaterInstances) {
    // Two enumeration values, the second reusing the first one's class; a library precedes the
    // first, inside the member, as the reference writer does for a type first needed there.
    StreamBuilder b;
    b.Header().Library(2, "L");
    b.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("T").Int32(3).Text("a").Text("b").Text("c");
    // After the three type bytes come the class name and library id for a and for b; Object adds
    // nothing. The last 2 is the root's own library.
    b.Types({BinaryType::Class, BinaryType::Class, BinaryType::Object}).Text("E").Int32(2).Text("E").Int32(2).Int32(2);
    b.Library(3, "Other").Record(RecordType::ClassWithMembersAndTypes).Int32(-4).Text("E").Int32(1).Text("value__");
    b.Type(BinaryType::Primitive).Type(PrimitiveType::Int32).Int32(3).Int32(2);
    // This takes its class from the value with id -4, so just the value 1 follows.
    b.Record(RecordType::ClassWithId).Int32(-5).Int32(-4).Int32(1);
    b.Record(RecordType::MemberPrimitiveTyped).Type(PrimitiveType::Int32).Int32(7);  // an Int32 boxed in an object member
    b.End();
    const Graph graph = GraphDecoder::Decode(b.bytes());
    const auto slots = graph.Slots(graph.record(graph.root()));
    const Graph::Record& first = graph.record(slots[0].record);
    const Graph::Record& second = graph.record(slots[1].record);
    EXPECT_EQ(first.id, -4);
    EXPECT_EQ(second.id, -5);
    EXPECT_EQ(graph.View(graph.Layout(second).name), "E");
    // The members declare E in library 2, but the class record named library 3. The layout goes by
    // the record.
    EXPECT_EQ(graph.LibraryName(graph.Layout(second).libraryId), "Other");
    EXPECT_EQ(graph.Slots(first)[0].bits, 2u);
    EXPECT_EQ(graph.Slots(second)[0].bits, 1u);
    EXPECT_EQ(slots[2].kind, Graph::SlotKind::Primitive);
    EXPECT_EQ(slots[2].primitive, PrimitiveType::Int32);
    EXPECT_EQ(slots[2].bits, 7u);
}

TEST(GraphDecoderTest, ReadsASystemClassRootAndABinaryArrayOfPrimitives) {
    StreamBuilder boxed;
    boxed.Header().Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).Text("System.Int32").Int32(1).Text("m_value");
    // A system class names no library, so the value 12 follows the types directly.
    boxed.Type(BinaryType::Primitive).Type(PrimitiveType::Int32).Int32(12).End();
    const Graph box = GraphDecoder::Decode(boxed.bytes());
    EXPECT_EQ(box.View(box.Layout(box.record(box.root())).name), "System.Int32");
    EXPECT_EQ(box.Slots(box.record(box.root()))[0].bits, 12u);

    StreamBuilder array;
    array.Header().SingleBinaryArray(1, 2);
    array.Type(BinaryType::Primitive).Type(PrimitiveType::Int32).Int32(-1).Int32(5).End();
    const Graph numbers = GraphDecoder::Decode(array.bytes());
    const auto items = numbers.Slots(numbers.record(numbers.root()));
    ASSERT_EQ(items.size(), 2u);
    // The cast takes the low 32 of the stored bits and reads them as signed, which brings back -1.
    EXPECT_EQ(static_cast<std::int32_t>(items[0].bits), -1);
    EXPECT_EQ(items[1].bits, 5u);
}

}  // namespace
}  // namespace nrbf
