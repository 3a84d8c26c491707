// The one-pass reader keeps the class parts it has read on a thread and reads them again from
// there; these check that what it then accepts and refuses is what reading them anew gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/serialization/Codec.h"
#include "platform/serialization/StreamBuilder.h"

namespace cache_test {

struct Pair {
    std::int32_t A = 0;
    std::string B;
    bool operator==(const Pair&) const = default;
    static void Reflect(auto& t) {
        t.Field("A", &Pair::A);
        t.Field("B", &Pair::B);
    }
};

// Another root type, so that the reader compares member names of the class read before.
struct Other {
    std::int32_t X = 0;
    bool operator==(const Other&) const = default;
    static void Reflect(auto& t) { t.Field("X", &Other::X); }
};

}  // namespace cache_test

template <>
struct nrbf::TypeIdentity<cache_test::Pair> {
    static constexpr std::string_view name = "Pair";
    static constexpr std::string_view library = "Cache";
};

template <>
struct nrbf::TypeIdentity<cache_test::Other> {
    static constexpr std::string_view name = "Other";
    static constexpr std::string_view library = "Cache";
};

namespace nrbf {
namespace {

using cache_test::Other;
using cache_test::Pair;

// A Pair {a, b} after a library record `library` with id `libraryId`; the class names library
// `classLibrary`.
std::vector<std::byte> PairStream(std::string_view library, std::int32_t libraryId, std::int32_t classLibrary, std::int32_t a,
                                  std::string_view b) {
    testing::StreamBuilder s;
    s.Header().Library(libraryId, library);
    s.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("Pair").Int32(2).Text("A").Text("B");
    s.Types({BinaryType::Primitive, BinaryType::String}).Type(PrimitiveType::Int32).Int32(classLibrary);
    s.Int32(a).String(3, b).End();
    return s.bytes();
}

TEST(ClassInfoCacheTest, AClassReadBeforeIsReadRightWhereverItComesInTheStream) {
    ASSERT_EQ(DecodeInOnePass<Pair>(PairStream("Cache", 2, 2, 1, "one")), (Pair{1, "one"}));
    // A longer library name moves the class part, and the names it holds, further on.
    const std::vector<std::byte> later = PairStream("Cache, Version=2.0.0.0, Culture=neutral", 2, 2, 7, "seven");
    using Root = std::variant<Other, Pair>;
    EXPECT_EQ((DecodeOneOfInOnePass<Other, Pair>(later)), Root(Pair{7, "seven"}));
    EXPECT_EQ((DecodeOneOf<Other, Pair>(GraphDecoder::Decode(later))), Root(Pair{7, "seven"}));
}

TEST(ClassInfoCacheTest, AClassReadBeforeIsRefusedWhereItsLibraryIsMissing) {
    ASSERT_EQ(DecodeInOnePass<Pair>(PairStream("Cache", 2, 2, 1, "one")), (Pair{1, "one"}));
    const std::vector<std::byte> orphan = PairStream("Cache", 4, 2, 1, "one");
    EXPECT_FALSE(DecodeInOnePass<Pair>(orphan).has_value());
    try {
        Decode<Pair>(orphan);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("library 2 is not defined before it is used"), std::string::npos) << e.what();
    }
}

TEST(ClassInfoCacheTest, AClassOfTheSameNameWithOtherMembersIsNotTakenForTheKnownOne) {
    ASSERT_EQ(DecodeInOnePass<Pair>(PairStream("Cache", 2, 2, 1, "one")), (Pair{1, "one"}));
    testing::StreamBuilder s;
    s.Header().Library(2, "Cache");
    s.Record(RecordType::ClassWithMembersAndTypes).Int32(1).Text("Pair").Int32(2).Text("A").Text("C");
    s.Types({BinaryType::Primitive, BinaryType::String}).Type(PrimitiveType::Int32).Int32(2);
    s.Int32(1).String(3, "one").End();
    EXPECT_FALSE(DecodeInOnePass<Pair>(s.bytes()).has_value());
    EXPECT_THROW(Decode<Pair>(s.bytes()), DecodeError);
}

}  // namespace
}  // namespace nrbf
