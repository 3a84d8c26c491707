/*
 * Checks the mapping between C++ structs and the binary stream in both directions. The model types
 * list their members in Reflect and get their stream names from TypeIdentity; tests encode them,
 * decode them again, and look at record ids and offsets through the decoded graph. Streams the
 * encoder would not produce, such as cycles or other record orders, are put together by hand with
 * StreamBuilder. The last group pairs each decoder limit with the encoder, which has to accept a
 * graph exactly at the limit and refuse one just past it.
 */
#include "platform/serialization/Codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/EncodeError.h"
#include "platform/serialization/ReferenceExample.h"
#include "platform/serialization/StreamBuilder.h"

// Types of a model of our own, named as another program would name them, to test the mapping
// apart from the game's records.
namespace codec_test {

// Shared by four of the types below, so that a Save with its levels and its enumeration needs a
// single library record.
constexpr std::string_view kLibrary = "SaveDemo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The underlying type is fixed, so a number outside the named values can still be held in a Mood;
// WithMood relies on that.
enum class Mood : std::int32_t { Calm = 0, Normal = 1, Angry = 2 };

struct Level {
    std::string SceneName;
    bool LevelComplete = false;
    bool LevelUnlocked = false;
    std::vector<bool> CollectedStars;
    bool operator==(const Level&) const = default;
    // Each call pairs a member's name in the stream with the field that holds it. The names are
    // part of the format, so renaming one here changes the bytes compared with the reference
    // example.
    static void Reflect(auto& t) {
        t.Field("SceneName", &Level::SceneName);
        t.Field("LevelComplete", &Level::LevelComplete);
        t.Field("LevelUnlocked", &Level::LevelUnlocked);
        t.Field("CollectedStars", &Level::CollectedStars);
    }
};

struct Save {
    std::int32_t InitialMaximumLives = 0;
    std::int32_t InitialCurrentLives = 0;
    std::int32_t MaximumLives = 0;
    std::int32_t CurrentLives = 0;
    // Null and empty differ at two levels: no vector is a null array, an empty vector is an array
    // of length 0, and an empty optional inside the vector is a null item.
    std::optional<std::vector<std::optional<Level>>> Scenes;
    bool HasBeatenGame = false;
    Mood AdState = Mood::Calm;
    bool operator==(const Save&) const = default;
    // These seven members count towards the decoder's slot limit, so adding one breaks the
    // arithmetic of WithNullLevels and the Slots case.
    static void Reflect(auto& t) {
        t.Field("InitialMaximumLives", &Save::InitialMaximumLives);
        t.Field("InitialCurrentLives", &Save::InitialCurrentLives);
        t.Field("MaximumLives", &Save::MaximumLives);
        t.Field("CurrentLives", &Save::CurrentLives);
        t.Field("Scenes", &Save::Scenes);
        t.Field("HasBeatenGame", &Save::HasBeatenGame);
        t.Field("AdState", &Save::AdState);
    }
};

struct Texts {
    std::string A;
    std::string B;
    std::string C;
    std::string D;
    std::vector<bool> Next;
    std::optional<std::vector<std::optional<std::string>>> Items;
    bool operator==(const Texts&) const = default;
    // The tests address these members by position: A is slot 0, D is slot 3, Next is slot 4 and
    // Items is slot 5. Reordering the calls would make them look at the wrong record.
    static void Reflect(auto& t) {
        t.Field("A", &Texts::A);
        t.Field("B", &Texts::B);
        t.Field("C", &Texts::C);
        t.Field("D", &Texts::D);
        t.Field("Next", &Texts::Next);
        t.Field("Items", &Texts::Items);
    }
};

// One field for each integer width and sign, both floating-point kinds, and arrays of primitives
// and of strings, so that a single round trip covers them together.
struct Numbers {
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    std::vector<std::int64_t> Longs;
    std::vector<double> Doubles;
    std::vector<std::string> Words;
    bool operator==(const Numbers&) const = default;
    static void Reflect(auto& t) {
        t.Field("I8", &Numbers::I8);
        t.Field("U8", &Numbers::U8);
        t.Field("I16", &Numbers::I16);
        t.Field("U16", &Numbers::U16);
        t.Field("I32", &Numbers::I32);
        t.Field("U32", &Numbers::U32);
        t.Field("I64", &Numbers::I64);
        t.Field("U64", &Numbers::U64);
        t.Field("F", &Numbers::F);
        t.Field("D", &Numbers::D);
        t.Field("Longs", &Numbers::Longs);
        t.Field("Doubles", &Numbers::Doubles);
        t.Field("Words", &Numbers::Words);
    }
};

// A type that contains itself, which a stream can make cyclic or deep.
struct Node {
    std::string Name;
    // No value is a null member and ends a chain of nodes. The vector may hold Node while Node is
    // still incomplete, which the standard allows for std::vector.
    std::optional<std::vector<Node>> Children;
    bool operator==(const Node&) const = default;
    static void Reflect(auto& t) {
        t.Field("Name", &Node::Name);
        t.Field("Children", &Node::Children);
    }
};

}  // namespace codec_test

template <>
struct nrbf::TypeIdentity<codec_test::Mood> {
    static constexpr std::string_view name = "Outer+AdStates";
    static constexpr std::string_view library = codec_test::kLibrary;
    // The encoder's refusal of an undefined value is tested against this range: 2 passes and 3
    // does not.
    static constexpr bool IsDefined(codec_test::Mood mood) { return static_cast<int>(mood) >= 0 && static_cast<int>(mood) <= 2; }
};
template <>
struct nrbf::TypeIdentity<codec_test::Level> {
    static constexpr std::string_view name = "SceneProgress";
    static constexpr std::string_view library = codec_test::kLibrary;
};
template <>
struct nrbf::TypeIdentity<codec_test::Save> {
    static constexpr std::string_view name = "Progress";
    static constexpr std::string_view library = codec_test::kLibrary;
};
template <>
struct nrbf::TypeIdentity<codec_test::Texts> {
    static constexpr std::string_view name = "Texts";
    static constexpr std::string_view library = codec_test::kLibrary;
};
template <>
struct nrbf::TypeIdentity<codec_test::Numbers> {
    static constexpr std::string_view name = "Numbers";
    static constexpr std::string_view library = "";  // a core-library class: no library record
};
template <>
struct nrbf::TypeIdentity<codec_test::Node> {
    static constexpr std::string_view name = "Node";
    static constexpr std::string_view library = "Tree";
};

namespace nrbf {
namespace {

using namespace codec_test;
using testing::StreamBuilder;

// Runs `decode` and returns the message of the DecodeError it throws, or "decoded" when nothing is
// thrown, so a test can compare text in both outcomes. An exception that is not a DecodeError
// passes through and fails the test.
std::string Fault(const auto& decode) {
    try {
        decode();
    } catch (const DecodeError& e) {
        return e.what();
    }
    return "decoded";
}

// The object the reference bytes stand for. It is compared in both directions, so a change here
// needs a matching change in the hex text; HasBeatenGame keeps its default of false.
Save ReferenceExample() {
    Save save;
    save.InitialMaximumLives = 3;
    save.InitialCurrentLives = 3;
    save.MaximumLives = 5;
    save.CurrentLives = 2;
    // The optional has to hold a vector before the lines below may dereference it.
    save.Scenes.emplace();
    save.Scenes->push_back(Level{"Level1", true, true, {true, false, true}});
    save.Scenes->push_back(Level{"Level2", false, true, {false, false, false}});
    save.AdState = Mood::Normal;
    return save;
}

TEST(CodecTest, WritesTheReferenceFormattersBytesAndReadsThemBack) {
    const std::vector<std::byte> expected = testing::FromHex(testing::kReferenceExampleHex);
    // Stops here if the hex text was shortened or extended by mistake, instead of reporting a long
    // difference in bytes.
    ASSERT_EQ(expected.size(), 522u);
    EXPECT_EQ(Encode(ReferenceExample()), expected);
    EXPECT_EQ(Decode<Save>(expected), ReferenceExample());
}

TEST(CodecTest, RepeatedTextIsWrittenOnceAndSpendsAnIdUnlessLookedUpJustBefore) {
    // "x" comes again right after itself and once more after "z", which are the two cases that
    // differ in ids. Next and Items follow so that their own ids, 6 and 7, reveal whether the
    // repeat in D used up 5.
    Texts texts{"x", "x", "z", "x", {true}, std::vector<std::optional<std::string>>{"z", "w"}};
    const std::vector<std::byte> stream = Encode(texts);
    const Graph graph = GraphDecoder::Decode(stream);
    const auto slots = graph.Slots(graph.record(graph.root()));
    // A slot leads to the record it refers to, so a repeated text shows the id of its first
    // occurrence.
    const auto id = [&](std::size_t member) { return graph.record(slots[member].record).id; };
    EXPECT_EQ(id(0), 3);  // after the root (1) and the library (2)
    EXPECT_EQ(id(1), 3);  // looked up just before: a reference, no id spent
    EXPECT_EQ(id(2), 4);
    EXPECT_EQ(id(3), 3);  // a reference that spends id 5
    EXPECT_EQ(id(4), 6);
    EXPECT_EQ(id(5), 7);
    const Graph::Record& items = graph.record(slots[5].record);
    EXPECT_EQ(graph.record(graph.Slots(items)[0].record).id, 4);  // "z" again: spends 8
    EXPECT_EQ(graph.record(graph.Slots(items)[1].record).id, 9);
    EXPECT_EQ(Decode<Texts>(stream), texts);
}

// The bytes a run of nulls between two items takes, by its length.
struct NullRun {
    std::size_t nulls;
    // The whole record expected for the run: the kind byte and then its count, if it has one.
    std::vector<std::uint8_t> bytes;
};

class NullRunTest : public ::testing::TestWithParam<NullRun> {};

// Puts the run between "a" and "b", finds where it must start from the fixed sizes of what comes
// before it, and compares the bytes from there.
TEST_P(NullRunTest, MergesNullItemsIntoOneRecord) {
    const NullRun& run = GetParam();
    Texts texts;
    texts.Items.emplace();
    texts.Items->push_back("a");
    texts.Items->insert(texts.Items->end(), run.nulls, std::nullopt);
    texts.Items->push_back("b");
    const std::vector<std::byte> stream = Encode(texts);
    const Graph graph = GraphDecoder::Decode(stream);
    // Slot 5 of the root is Items, the last member in Texts::Reflect.
    const Graph::Record& items = graph.record(graph.Slots(graph.record(graph.root()))[5].record);
    // 11, id, length, then "a" as 06 id "a" (7 bytes), then the run.
    const std::size_t runStart = items.offset + 9 + 7;
    // Stays within the stream because the record of "b" comes after the run.
    const std::vector<std::byte> written(stream.begin() + static_cast<std::ptrdiff_t>(runStart),
                                         stream.begin() + static_cast<std::ptrdiff_t>(runStart + run.bytes.size()));
    std::vector<std::byte> expected;
    for (std::uint8_t b : run.bytes) expected.push_back(static_cast<std::byte>(b));
    EXPECT_EQ(written, expected);
    // A string record straight after the run proves that one record covered all the nulls.
    EXPECT_EQ(stream[runStart + run.bytes.size()], std::byte{0x06});  // "b" follows
    EXPECT_EQ(Decode<Texts>(stream), texts);
}

// The lengths sit at the borders between the three forms: a lone null has no count, 2 to 255 fit a
// one-byte count, and from 256 the count takes four bytes, lowest first. 70000 is 0x00011170,
// written as 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Runs, NullRunTest,
                         ::testing::Values(NullRun{1, {0x0A}}, NullRun{2, {0x0D, 0x02}}, NullRun{255, {0x0D, 0xFF}},
                                           NullRun{256, {0x0E, 0x00, 0x01, 0x00, 0x00}}, NullRun{70000, {0x0E, 0x70, 0x11, 0x01, 0x00}}));

TEST(CodecTest, RoundTripsEveryPrimitiveKindAndTheirArrays) {
    // Signed fields take their lowest value and unsigned ones a value too large for the signed
    // type of the same width, so a mix-up of signs shows. The words include an empty text and
    // letters that take two bytes in UTF-8.
    Numbers numbers{-128,
                    255,
                    -32768,
                    65535,
                    std::numeric_limits<std::int32_t>::min(),
                    4000000000u,
                    std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::uint64_t>::max(),
                    -0.1f,
                    1e300,
                    {-1, 0, std::numeric_limits<std::int64_t>::max()},
                    {0.5, -2.25},
                    {"α", "", "β"}};
    const std::vector<std::byte> stream = Encode(numbers);
    EXPECT_EQ(Decode<Numbers>(stream), numbers);
    const Graph graph = GraphDecoder::Decode(stream);
    // The header is one kind byte and four 32-bit numbers, 17 bytes, so the root record follows it
    // at once.
    EXPECT_EQ(graph.record(graph.root()).offset, 17u);  // a core-library class: no library record first
}

TEST(CodecTest, RefusesTextThatIsNotUtf8BeforeWritingAnything) {
    Texts texts;
    // The byte 0xFF cannot occur anywhere in UTF-8. It sits in the third member, after two valid
    // ones.
    texts.C = "bad \xFF";
    EXPECT_THROW(Encode(texts), EncodeError);
}

// A root Node "root" whose one child is given by `child` (the bytes of one array item).
std::vector<std::byte> NodeStream(const std::function<void(StreamBuilder&)>& items, std::int32_t length) {
    // Ids 1 to 4 are taken by the root, the library, the name and the array. The callback numbers
    // its own records from 5 and has to write exactly `length` items; what it writes after those
    // stands at the top level.
    StreamBuilder b;
    b.Header().Library(2, "Tree");
    b.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("Node").Int32(2).Text("Name").Text("Children");
    // A String member needs no further description, while a Class member names its class and
    // library. The last number is the library of Node itself.
    b.Types({BinaryType::String, BinaryType::Class}).Text("Node[]").Int32(2).Int32(2);
    // The array is only referred to here and follows as a record of its own.
    b.String(3, "root").Reference(4);
    b.SingleBinaryArray(4, length).Type(BinaryType::Class).Text("Node").Int32(2);
    items(b);
    b.End();
    return b.bytes();
}

TEST(CodecTest, RefusesACycleAndAnObjectReachedTwice) {
    // The only child is a reference to object 1, the root. The fault is placed at the root's
    // record: 17 bytes of header and 10 of library record give offset 27.
    const auto cycle = NodeStream([](StreamBuilder& b) { b.Reference(1); }, 1);
    EXPECT_EQ(Fault([&] { Decode<Node>(cycle); }), "offset 27: Node.Children[0]: a reference cycle leads back to this object");

    const auto shared = NodeStream(
        [](StreamBuilder& b) {
            // Both items point to object 5, which comes after the array. There is no cycle here,
            // but each Node owns its children by value, so one object in two places has no
            // counterpart.
            b.Reference(5).Reference(5);
            // Object 5 borrows the member list of object 1, so its values follow directly: a name
            // and a null for Children.
            b.Record(RecordType::ClassWithId).Int32(5).Int32(1).String(6, "leaf").Null();
        },
        2);
    const std::string fault = Fault([&] { Decode<Node>(shared); });
    EXPECT_NE(fault.find("Node.Children[1]: the object is reached a second time"), std::string::npos) << fault;
}

TEST(CodecTest, ReadsWhatTheReferenceWriterWritesInOnePass) {
    const std::vector<std::byte> example = testing::FromHex(testing::kReferenceExampleHex);
    EXPECT_EQ(DecodeInOnePass<Save>(example), ReferenceExample());
    // Covers the less direct records in one value: references to earlier texts and a run of two
    // nulls between items.
    Texts texts{"x", "x", "z", "x", {true, false}, std::vector<std::optional<std::string>>{"z", std::nullopt, std::nullopt, "w"}};
    EXPECT_EQ(DecodeInOnePass<Texts>(Encode(texts)), texts);
    Numbers numbers;
    numbers.Words = {"a", "a"};
    EXPECT_EQ(DecodeInOnePass<Numbers>(Encode(numbers)), numbers);
}

TEST(CodecTest, ReadsOtherRecordOrdersThroughTheGraph) {
    // The child comes before the reference to it, and a string nothing refers to lies between.
    StreamBuilder b;
    b.Header().Library(2, "Tree");
    // The leaf comes first and so carries the full class description; the root further down takes
    // its class from object 5.
    b.Record(RecordType::ClassWithMembersAndTypes).Int32(5).Text("Node").Int32(2).Text("Name").Text("Children");
    b.Types({BinaryType::String, BinaryType::Class}).Text("Node[]").Int32(2).Int32(2);
    b.String(6, "leaf").Null();
    b.String(7, "unused");
    b.Record(RecordType::ClassWithId).Int32(1).Int32(5).String(3, "root").Reference(4);
    b.SingleBinaryArray(4, 1).Type(BinaryType::Class).Text("Node").Int32(2).Reference(5);
    b.End();
    // The one-pass reader returns no value for this order instead of throwing, while Decode goes
    // on to read the same bytes correctly.
    EXPECT_FALSE(DecodeInOnePass<Node>(b.bytes()).has_value());
    const Node root = Decode<Node>(b.bytes());
    EXPECT_EQ(root, (Node{"root", std::vector<Node>{Node{"leaf", std::nullopt}}}));
}

// A chain of `count` nodes, each the one child of the one before, the last without children: the
// first node is 1 deep, its array 2, the second node 3, ..., so 2 * count - 1 deep; one deeper
// when the last has an empty array of children.
Node NodeChain(int count, bool lastHasEmptyChildren = false) {
    // Names are the positions in the chain, "0" for the root, so a node that is lost or swapped
    // shows in the comparison.
    Node root{"0", std::nullopt};
    Node* last = &root;
    for (int depth = 1; depth < count; ++depth) {
        last->Children.emplace();
        last->Children->push_back(Node{std::to_string(depth), std::nullopt});
        // The pointer into the vector stays valid because each Children vector gets a single item
        // and is not touched again once the pointer has moved into it.
        last = &last->Children->back();
    }
    // Adds one level without adding a node: 32 nodes are 63 deep, and the empty array makes 64.
    if (lastHasEmptyChildren) last->Children.emplace();
    return root;
}

// The stream the reference writer would write for NodeChain(count), written by hand so that it
// may go past what the encoder accepts.
std::vector<std::byte> NodeChainStream(int count) {
    StreamBuilder b;
    b.Header(10).Library(2, "Tree");
    for (int i = 0; i < count; ++i) {
        // Each node uses three ids in a row: itself, its name and its array. With the first node
        // at 10, the second is 13, its name 14 and its array 15, and the library keeps id 2
        // without a clash.
        const std::int32_t node = 10 + 3 * i;
        // The first node describes the class in full; the others refer to object 10 for it.
        if (i == 0)
            b.Record(RecordType::ClassWithMembersAndTypes)
                .Int32(node)
                .Text("Node")
                .Int32(2)
                .Text("Name")
                .Text("Children")
                .Types({BinaryType::String, BinaryType::Class})
                .Text("Node[]")
                .Int32(2)
                .Int32(2);
        else b.Record(RecordType::ClassWithId).Int32(node).Int32(10);
        b.String(node + 1, std::to_string(i));
        // The last node has null children, so it gets no array and no reference to a node that
        // would not exist.
        if (i + 1 == count) {
            b.Null();
            break;
        }
        b.Reference(node + 2);
        // The one item points ahead to the node the next round of the loop writes, whose id is
        // this one plus 3.
        b.SingleBinaryArray(node + 2, 1).Type(BinaryType::Class).Text("Node").Int32(2).Reference(node + 3);
    }
    b.End();
    return b.bytes();
}

// 33 nodes are 2 * 33 - 1 = 65 deep, one past the limit, and 32 nodes are 63 deep. The stream is
// built by hand because the encoder itself refuses 33.
TEST(CodecTest, RefusesNestingDeeperThanTheLimit) {
    const std::string fault = Fault([&] { Decode<Node>(NodeChainStream(33)); });  // 65 deep
    EXPECT_NE(fault.find("objects are nested more than 64 deep"), std::string::npos) << fault;
    EXPECT_EQ(Decode<Node>(NodeChainStream(32)), NodeChain(32));
}

// A graph at one of the decoder's limits, which must encode and decode, and the same graph one
// step past it, which the encoder must refuse with `reason` before writing anything.
struct PastTheDecoder {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::function<void()> atTheLimit;
    std::function<void()> pastIt;
    // Compared with the whole message, numbers included, so changing a limit means changing this
    // text.
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const PastTheDecoder& limit, std::ostream* out) { *out << limit.name; }

template <class T>
void RoundTrips(const T& value) {
    EXPECT_EQ(Decode<T>(Encode(value)), value);
}

// A Save whose one level is named with `length` bytes.
Save WithLevelName(std::size_t length) {
    Save save;
    save.Scenes.emplace();
    save.Scenes->push_back(Level{std::string(length, 'n'), false, false, {}});
    return save;
}

// A level name of the length that makes the stream exactly `size` bytes.
std::size_t LevelNameForStreamOf(std::size_t size) {
    const std::size_t probe = 3u << 20;  // the length prefix has the same four bytes up to 256 MiB
    // Encoded size minus the probe's length is what everything but the name takes up. That part
    // stays constant as long as the length prefix does, so the rest of `size` is left for the
    // name.
    return size - (Encode(WithLevelName(probe)).size() - probe);
}

// A Save with `count` null levels: 7 members, the enumeration's one, and `count` items.
Save WithNullLevels(std::size_t count) {
    Save save;
    // Constructs the vector with `count` empty optionals, each a null item. Every one counts as a
    // slot even though a run of them takes a single record.
    save.Scenes.emplace(count);
    return save;
}

// `count` levels all named with the same 64 KiB, which the decoder copies into every one.
Save WithSharedNames(std::size_t count) {
    Save save;
    save.Scenes.emplace();
    // The text is written once and then referred to, so the stream stays far below its size limit
    // while the decoded strings add up: 256 names of 64 KiB are exactly 16 MiB.
    for (std::size_t i = 0; i < count; ++i) save.Scenes->push_back(Level{std::string(1u << 16, 's'), false, false, {}});
    return save;
}

Save WithMood(int mood) {
    Save save;
    save.AdState = static_cast<Mood>(mood);
    return save;
}

class PastTheDecoderTest : public ::testing::TestWithParam<PastTheDecoder> {};

// Runs both halves in one test. A failed assertion inside atTheLimit leaves only that function, so
// the second half runs all the same.
TEST_P(PastTheDecoderTest, EncodesUpToTheLimitAndRefusesPastIt) {
    GetParam().atTheLimit();
    try {
        GetParam().pastIt();
        FAIL() << "encoded";
    } catch (const EncodeError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().reason);
    }
}

// Each pair differs by the smallest step. For slots, 1048568 nulls and the 8 other slots make
// 1048576, and one more null passes the limit. For depth, 32 nodes with an empty last array are 64
// deep and 33 nodes are 65. For the enumeration, 2 is the last defined value.
INSTANTIATE_TEST_SUITE_P(
    Limits, PastTheDecoderTest,
    ::testing::Values(PastTheDecoder{"StreamSize",
                                     [] {
                                         const Save save = WithLevelName(LevelNameForStreamOf(DecodeLimits::kMaxStreamSize));
                                         // Confirms that the computed name length really lands on
                                         // the limit; otherwise the round trip would prove nothing
                                         // about it.
                                         ASSERT_EQ(Encode(save).size(), DecodeLimits::kMaxStreamSize);
                                         RoundTrips(save);
                                     },
                                     [] { Encode(WithLevelName(LevelNameForStreamOf(DecodeLimits::kMaxStreamSize) + 1)); },
                                     "the stream would have 4194305 bytes, more than the limit of 4194304"},
                      PastTheDecoder{"Slots", [] { RoundTrips(WithNullLevels(DecodeLimits::kMaxSlots - 8)); },
                                     [] { Encode(WithNullLevels(DecodeLimits::kMaxSlots - 7)); },
                                     "the graph has more than 1048576 members and array items in all"},
                      PastTheDecoder{"SharedText", [] { RoundTrips(WithSharedNames(DecodeLimits::kMaxTextBytes >> 16)); },
                                     [] { Encode(WithSharedNames((DecodeLimits::kMaxTextBytes >> 16) + 1)); },
                                     "the strings would take more than 16777216 bytes in all"},
                      PastTheDecoder{"Depth", [] { RoundTrips(NodeChain(32, true)); }, [] { Encode(NodeChain(33)); },
                                     "objects are nested more than 64 deep"},
                      PastTheDecoder{"UndefinedEnumerationValue", [] { RoundTrips(WithMood(2)); }, [] { Encode(WithMood(3)); },
                                     "3 is not a value of Outer+AdStates"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nrbf
