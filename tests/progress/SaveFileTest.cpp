/*
 * Checks how SaveRecordFile and the nrbf decoders read, refuse and write save records. Small
 * helpers return Write closures, ClassStream runs them in the order the format demands, and the
 * bytes go to SaveRecordFile::Decode, the one-pass reader or the graph decoder. Object ids tie the
 * pieces of a stream together: the root is 1, the library 2 and the Scenes array 3, so further
 * records need ids of their own. The tests on disk work in a temporary folder and also check what
 * a failure leaves behind.
 */
#include "progress/SaveRecordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/framework/save/AtomicFileWriter.h"
#include "platform/framework/save/SaveFileError.h"
#include "platform/serialization/Codec.h"
#include "platform/serialization/DecodeError.h"
#include "platform/serialization/ReferenceExample.h"
#include "platform/serialization/StreamBuilder.h"
#include "platform/serialization/TestFiles.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using nrbf::testing::StreamBuilder;
using Write = std::function<void(StreamBuilder&)>;

// One member of a class record: its name, binary type, additional information and value.
struct Member {
    std::string name;
    std::uint8_t type;
    // Goes into the stream after the type bytes of all members, not beside its own type. A
    // primitive gives its primitive type here, a class its name and library id, a string nothing.
    Write info;
    Write value;
};

// The value is held in a closure, so nothing reaches a stream until ClassStream calls it at the
// right place.
Write Int32(std::int32_t value) {
    return [value](StreamBuilder& b) { b.Int32(value); };
}
Write Byte(std::uint8_t value) {
    return [value](StreamBuilder& b) { b.Byte(value); };
}
Write Nothing() {
    return [](StreamBuilder&) {};
}
// The 2 is the id of the library that ClassStream declares.
Write ClassInfo(const std::string& name) {
    return [name](StreamBuilder& b) { b.Text(name).Int32(2); };
}

// The members of a Progress that decodes without complaint, so that a test can change one and know
// the cause of a refusal. When `scenes` writes a reference instead of null, the array itself must
// come from the `after` part of ClassStream.
std::vector<Member> ProgressMembers(Write scenes = [](StreamBuilder& b) { b.Null(); }) {
    return {{"InitialMaximumLives", 0x00, Byte(0x08), Int32(0)},
            {"InitialCurrentLives", 0x00, Byte(0x08), Int32(0)},
            {"MaximumLives", 0x00, Byte(0x08), Int32(5)},
            {"CurrentLives", 0x00, Byte(0x08), Int32(4)},
            {"Scenes", 0x04, ClassInfo("SceneProgress[]"), std::move(scenes)},
            {"HasBeatenGame", 0x00, Byte(0x01), Byte(1)},
            // The enumeration as a plain Int32, which other writers may use.
            {"AdState", 0x00, Byte(0x08), Int32(2)}};
}

// A stream whose root is class `name` with `members`, then whatever `after` writes.
std::vector<std::byte> ClassStream(const std::string& name, const std::vector<Member>& members, const Write& after = Nothing()) {
    StreamBuilder b;
    b.Header().Library(2, "Another, Version=2.0.0.0");
    // The count follows the list, so a stream with a member added or left out is still well formed
    // and is refused for its members.
    b.Byte(0x05).Int32(1).Text(name).Int32(static_cast<std::int32_t>(members.size()));
    // The format stores members by column: all names, all types, all additional information, the
    // library id, then all values. Writing one whole member at a time would break the record.
    for (const Member& member : members) b.Text(member.name);
    for (const Member& member : members) b.Byte(member.type);
    for (const Member& member : members) member.info(b);
    b.Int32(2);
    for (const Member& member : members) member.value(b);
    // Records that the values merely refer to by id follow the root and must come before the end
    // record.
    after(b);
    b.End();
    return b.bytes();
}

// The Scenes member as a reference to array 3.
Write ScenesReference() {
    return [](StreamBuilder& b) { b.Reference(3); };
}

// Array 3 of `length` scenes, up to its items.
void ScenesArray(StreamBuilder& b, std::int32_t length) {
    // After the array id come its kind, the number of dimensions, the length and the item class
    // with its library. The caller must then write `length` items, or the next record is taken for
    // an item.
    b.Byte(0x07).Int32(3).Byte(0x00).Int32(1).Int32(length).Byte(0x04).Text("Level").Int32(2);
}

// A SceneProgress-like record with id `id` and the given name and star records.
Write SceneRecord(std::int32_t id, const Write& name, const Write& stars) {
    // Captures copies, because the closure may run after the arguments are gone.
    return [=](StreamBuilder& b) {
        b.Byte(0x05).Int32(id).Text("Level").Int32(4).Text("SceneName").Text("LevelComplete").Text("LevelUnlocked").Text("CollectedStars");
        // Four type bytes, one for each member, then one byte of additional information for each
        // of the last three, as the string needs none. The library id closes the list.
        b.Bytes({0x01, 0x00, 0x00, 0x07, 0x01, 0x01, 0x01}).Int32(2);
        name(b);
        b.Bytes({0x01, 0x00});
        stars(b);
    };
}

TEST(SaveFileTest, ReadsTheRecordsOfAnotherWriterByMemberNames) {
    // Another library, other class and enumeration names, the enumeration as a plain Int32.
    const SaveRecord record = SaveRecordFile::Decode(ClassStream("Game.Saves.Progress", ProgressMembers()));
    const Progress& progress = std::get<Progress>(record);
    EXPECT_EQ(progress.MaximumLives, 5);
    EXPECT_EQ(progress.CurrentLives, 4);
    EXPECT_FALSE(progress.Scenes.has_value());
    EXPECT_TRUE(progress.HasBeatenGame);
    EXPECT_EQ(progress.AdState, AdStates::WatchedFullAd);

    const Progress reference = std::get<Progress>(SaveRecordFile::Decode(nrbf::testing::FromHex(nrbf::testing::kReferenceExampleHex)));
    // Stops the test on failure, since the lines below look inside the optional.
    ASSERT_TRUE(reference.Scenes.has_value());
    ASSERT_EQ(reference.Scenes->size(), 2u);
    EXPECT_EQ(reference.Scenes->at(0), (SceneProgress{"Level1", true, true, {true, false, true}}));
    EXPECT_EQ(reference.Scenes->at(1), (SceneProgress{"Level2", false, true, {false, false, false}}));
    EXPECT_EQ(reference.AdState, AdStates::Normal);
    EXPECT_EQ(reference.InitialMaximumLives, 3);

    // Star flags as a general array of Boolean items rather than a primitive array.
    const SaveRecord general = SaveRecordFile::Decode(ClassStream("Progress", ProgressMembers(ScenesReference()), [](StreamBuilder& b) {
        // Ids in this stream: 1 the root, 3 the scenes, 6 the scene, 4 its name and 5 its stars.
        // The scene points forward to array 5, which is written last.
        ScenesArray(b, 1);
        b.Reference(6);
        SceneRecord(
            6, [](StreamBuilder& s) { s.String(4, "Level1"); }, [](StreamBuilder& s) { s.Reference(5); })(b);
        b.Byte(0x07).Int32(5).Byte(0x00).Int32(1).Int32(3).Byte(0x00).Byte(0x01).Bytes({0x01, 0x00, 0x01});
    }));
    EXPECT_EQ(std::get<Progress>(general).Scenes->at(0)->CollectedStars, (StarFlags{true, false, true}));
}

TEST(SaveFileTest, ReadsMembersInAnyOrderInOnePass) {
    auto reversed = ProgressMembers();
    std::reverse(reversed.begin(), reversed.end());
    const std::vector<std::byte> stream = ClassStream("Progress", reversed);
    const SaveRecord inOrder = SaveRecordFile::Decode(ClassStream("Progress", ProgressMembers()));
    // An empty result would mean that the one-pass reader gave the stream up, so member order
    // alone must not make it do that.
    const auto onePass = nrbf::DecodeOneOfInOnePass<Progress, SerializedAchievements, SoundSettings>(stream);
    ASSERT_TRUE(onePass.has_value());
    EXPECT_EQ(*onePass, inOrder);
    EXPECT_EQ((nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(nrbf::GraphDecoder::Decode(stream))), inOrder);
}

struct Refusal {
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    std::string name;
    std::vector<std::byte> stream;
    // Searched for inside the error message, so it may leave out the text around it.
    std::string fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

std::vector<Refusal> Refusals() {
    std::vector<Refusal> cases;
    auto members = ProgressMembers();
    // Works on a copy, so `members` stays whole for the cases that follow.
    const auto without = [&](const std::string& name) {
        auto list = members;
        std::erase_if(list, [&](const Member& m) { return m.name == name; });
        return list;
    };
    // Keeps the member's place in the list. A name that is not found leaves the list unchanged,
    // and the case would then fail because its stream decodes.
    const auto replacing = [&](const std::string& name, const Member& member) {
        auto list = members;
        for (Member& m : list)
            if (m.name == name) m = member;
        return list;
    };
    const Write star = [](StreamBuilder& b) { b.Reference(5); };
    // Array 5 with two Boolean items, the target of `star`. A scene that uses `star` needs an
    // array 5 written after it.
    const Write stars = [](StreamBuilder& b) { b.Byte(0x0F).Int32(5).Int32(2).Byte(0x01).Bytes({0x01, 0x00}); };
    // Takes id 4, so a scene with this name must use another id, such as 6.
    const Write name = [](StreamBuilder& b) { b.String(4, "Level1"); };

    cases.push_back({"MissingMember", ClassStream("Progress", without("CurrentLives")),
                     "Progress: class 'Progress' lacks the member 'CurrentLives' of Progress"});
    auto extra = members;
    extra.push_back({"Gold", 0x00, Byte(0x08), Int32(9)});
    cases.push_back({"ExtraMember", ClassStream("Progress", extra), "class 'Progress' has a member 'Gold' that Progress does not have"});
    cases.push_back({"PrimitiveOfAnotherType",
                     ClassStream("Progress", replacing("HasBeatenGame", {"HasBeatenGame", 0x00, Byte(0x08), Int32(1)})),
                     "declares 'HasBeatenGame' as Primitive Int32, which cannot hold a primitive Boolean"});
    cases.push_back({"StringForAnInteger",
                     ClassStream("Progress", replacing("MaximumLives",
                                                       {"MaximumLives", 0x01, Nothing(), [](StreamBuilder& b) { b.String(3, "five"); }})),
                     "declares 'MaximumLives' as String, which cannot hold a primitive Int32"});
    cases.push_back({"UndefinedEnumerationValue", ClassStream("Progress", replacing("AdState", {"AdState", 0x00, Byte(0x08), Int32(7)})),
                     "Progress.AdState: 7 is not a value of BrontovexProgressManager+AdStates"});
    // The class record declares an array, but object 3 is a string, so the mismatch shows when the
    // reference is followed.
    cases.push_back({"ScenesHoldsAString",
                     ClassStream("Progress", ProgressMembers(ScenesReference()), [](StreamBuilder& b) { b.String(3, "levels"); }),
                     "Progress.Scenes: a string where an array of SceneProgress belongs"});
    cases.push_back({"ReferenceCycle",
                     ClassStream("Progress", ProgressMembers(ScenesReference()),
                                 [](StreamBuilder& b) {
                                     ScenesArray(b, 1);
                                     // Object 1 is the root, which is still being decoded when its
                                     // first scene leads back to it.
                                     b.Reference(1);
                                 }),
                     "Progress.Scenes[0]: a reference cycle leads back to this object"});
    cases.push_back({"SceneReachedTwice",
                     ClassStream("Progress", ProgressMembers(ScenesReference()),
                                 [=](StreamBuilder& b) {
                                     ScenesArray(b, 2);
                                     // Both items name scene 4. The first is accepted and the
                                     // second refused, hence index 1 in the message.
                                     b.Reference(4).Reference(4);
                                     SceneRecord(
                                         4, [](StreamBuilder& s) { s.String(6, "Level1"); }, star)(b);
                                     stars(b);
                                 }),
                     "Progress.Scenes[1]: the object is reached a second time, but saved records form a tree"});
    cases.push_back({"NullSceneName",
                     ClassStream("Progress", ProgressMembers(ScenesReference()),
                                 [=](StreamBuilder& b) {
                                     ScenesArray(b, 1);
                                     b.Reference(4);
                                     SceneRecord(
                                         4, [](StreamBuilder& s) { s.Null(); }, star)(b);
                                     stars(b);
                                 }),
                     "Progress.Scenes[0].SceneName: null where a string belongs"});
    cases.push_back({"NullStarArray",
                     ClassStream("Progress", ProgressMembers(ScenesReference()),
                                 [=](StreamBuilder& b) {
                                     ScenesArray(b, 1);
                                     b.Reference(6);
                                     SceneRecord(6, name, [](StreamBuilder& s) { s.Null(); })(b);
                                 }),
                     "Progress.Scenes[0].CollectedStars: null where an array of Boolean belongs"});
    cases.push_back({"StarsOfAnotherType",
                     ClassStream("Progress", ProgressMembers(ScenesReference()),
                                 [=](StreamBuilder& b) {
                                     ScenesArray(b, 1);
                                     b.Reference(6);
                                     SceneRecord(6, name, star)(b);
                                     b.Byte(0x0F).Int32(5).Int32(1).Byte(0x08).Int32(1);
                                 }),
                     "Progress.Scenes[0].CollectedStars: an array of Int32 where an array of Boolean belongs"});
    StreamBuilder text;
    // The header takes 17 bytes, one for the record kind and four for each of its four Int32
    // values, so the string record starts at offset 17.
    text.Header().String(1, "just text").End();
    cases.push_back({"RootIsNotAClass", text.bytes(), "offset 17: the root is a string, not a class record"});
    cases.push_back({"RootOfNoKnownType", ClassStream("Inventory", {{"Coins", 0x00, Byte(0x08), Int32(3)}}),
                     "the root class 'Inventory' is none of Progress, SerializedAchievements, SoundSettings"});
    return cases;
}

class SaveFileRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SaveFileRefusalTest, NamesWhereTheRecordGoesWrong) {
    try {
        // A DecodeError is the one accepted way out: a decoded record reaches FAIL, and an
        // exception of another type fails the test too.
        SaveRecordFile::Decode(GetParam().stream);
        FAIL() << "decoded";
    } catch (const nrbf::DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fault), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(MalformedRecords, SaveFileRefusalTest, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.name; });

// The one-pass reader must take a stream only if the graph decoder takes it too, and give the
// same record. Every byte of every small vector is changed in turn, to a few values.
TEST(SaveFileTest, OnePassAndGraphDecodingAgreeOnChangedVectors) {
    for (const std::string& name : nrbf::testing::VectorNames()) {
        // Each byte position costs four rounds of decoding the whole stream, so the work grows
        // with the square of the length.
        if (name == "progress-300-levels") continue;
        const std::vector<std::byte> original = nrbf::testing::ReadBytes(nrbf::testing::VectorPath(name + ".binary"));
        for (std::size_t at = 0; at < original.size(); ++at) {
            for (const int change : {0x00, 0x7F, 0xFF, -1}) {
                std::vector<std::byte> stream = original;
                // -1 means adding one to the byte: 0x08 becomes 0x09, and 0xFF wraps to 0x00.
                stream[at] = change < 0 ? std::byte(std::to_integer<int>(stream[at]) + 1) : std::byte(change);
                // A refusal must show as an empty result here, because an exception from this call
                // is not caught and fails the test.
                const auto onePass = nrbf::DecodeOneOfInOnePass<Progress, SerializedAchievements, SoundSettings>(stream);
                std::optional<SaveRecord> graph;
                try {
                    graph = nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(nrbf::GraphDecoder::Decode(stream));
                } catch (const nrbf::DecodeError&) {
                }
                // The check runs one way: when the one-pass reader declines, the graph decoder may
                // still take the stream.
                if (onePass) {
                    ASSERT_TRUE(graph.has_value()) << name << " byte " << at << " set to " << change;
                    // Comparing encoded bytes also works for a number turned into NaN, which does
                    // not equal itself.
                    ASSERT_EQ(SaveRecordFile::Encode(*onePass), SaveRecordFile::Encode(*graph)) << name << " byte " << at;
                }
            }
        }
    }
}

class SaveFileOnDiskTest : public ::testing::Test {
protected:
    // Must be declared before `file`, whose initializer uses it.
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "save.binary";
};

// A missing file gives an empty result, not a SaveFileError.
TEST_F(SaveFileOnDiskTest, ReadsNothingWhereThereIsNoFile) { EXPECT_FALSE(SaveRecordFile::Read(file).has_value()); }

TEST_F(SaveFileOnDiskTest, RefusesAFolderAFileOverTheLimitAndAFileThatHoldsNoRecord) {
    std::filesystem::create_directory(file);
    EXPECT_THROW(SaveRecordFile::Read(file), framework::SaveFileError);
    // The folder has to go so that the same path can hold a regular file.
    std::filesystem::remove(file);

    // 4 << 20 is 4194304, and one byte more gives the 4194305 in the message.
    std::filesystem::resize_file(folder.Write("save.binary", ""), (4u << 20) + 1);
    try {
        SaveRecordFile::Read(file);
        FAIL() << "read";
    } catch (const framework::SaveFileError& e) {
        EXPECT_EQ(e.path(), file);
        EXPECT_EQ(e.reason(), "has 4194305 bytes, more than the 4194304 a save file may have");
    }

    folder.Write("save.binary", "not a stream");
    try {
        SaveRecordFile::Read(file);
        FAIL() << "read";
    } catch (const framework::SaveFileError& e) {
        // 110 is the character code of 'n', the first byte of the text.
        EXPECT_EQ(e.reason(), "offset 0: the stream does not begin with a stream header (found unknown record kind 110)");
        EXPECT_EQ(nrbf::testing::ReadText(file), "not a stream");
    }
}

TEST_F(SaveFileOnDiskTest, WritesNothingForARecordItCannotEncode) {
    folder.Write("save.binary", "previous");
    Progress progress;
    // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it, so the name is not valid UTF-8.
    progress.Scenes.emplace().emplace_back(SceneProgress{"bad \xC3", false, false, {}});
    EXPECT_THROW(SaveRecordFile::Write(file, progress), framework::SaveFileError);
    EXPECT_EQ(nrbf::testing::ReadText(file), "previous");
    EXPECT_TRUE(framework::AtomicFileWriter::TemporariesOf(file).empty());
}

TEST_F(SaveFileOnDiskTest, ReadsBackWhatItWrote) {
    Progress progress;
    progress.MaximumLives = 3;
    progress.Scenes.emplace().emplace_back(SceneProgress{"Höhle", true, false, {false, true}});
    // More stars than a level holds in place, read in one pass and through the graph.
    StarFlags many(100);
    // Flag 64 is the first past the 64 held in place, and 99 is the last of the hundred.
    many.Set(64);
    many.Set(99);
    progress.Scenes->push_back(SceneProgress{"Lang", false, true, many});
    SaveRecordFile::Write(file, progress);
    EXPECT_EQ(SaveRecordFile::Read(file), SaveRecord(progress));
    EXPECT_EQ(nrbf::Decode<Progress>(nrbf::GraphDecoder::Decode(SaveRecordFile::Encode(progress))), progress);
}

}  // namespace
}  // namespace brontovex
