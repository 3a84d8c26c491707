/*
 * Checks the JSON form of save records in both directions: the exact text written, the values
 * after a round trip, and the message for each kind of bad input. Records pass through ToJson,
 * dump, parse and FromJson, so the text itself is tested and not just the JSON tree. The refusal
 * cases are a table run by one parameterised test, which compares the whole error message,
 * including the path to the fault.
 */
#include "progress/SaveFileJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "progress/SaveJsonError.h"

namespace brontovex {
namespace {

using Json = nlohmann::ordered_json;

TEST(SaveFileJsonTest, WritesEveryMemberInOrderWithNullsAndNames) {
    Progress progress;
    progress.MaximumLives = 3;
    progress.AdState = AdStates::Normal;
    // Makes the list present. Without it Scenes would be written as null, as Achievements is
    // further down.
    progress.Scenes.emplace();
    progress.Scenes->push_back(SceneProgress{"Höhle Ω", true, false, {true, false}});
    progress.Scenes->push_back(std::nullopt);
    // The ordered JSON type keeps insertion order, so comparing the dumped text also fixes the
    // order of members, with $type first.
    EXPECT_EQ(SaveFileJson::ToJson(progress).dump(),
              R"({"$type":"Progress","InitialMaximumLives":0,"InitialCurrentLives":0,"MaximumLives":3,"CurrentLives":0,)"
              R"("Scenes":[{"SceneName":"Höhle Ω","LevelComplete":true,"LevelUnlocked":false,"CollectedStars":[true,false]},null],)"
              R"("HasBeatenGame":false,"AdState":"Normal"})");
    EXPECT_EQ(SaveFileJson::ToJson(SerializedAchievements{}).dump(), R"({"$type":"SerializedAchievements","Achievements":null})");
    // Floats are written in their short form: 0.3f widened to double would otherwise print as
    // 0.30000001192092896.
    EXPECT_EQ(SaveFileJson::ToJson(SoundSettings{true, 0.3f, false, 1e-7f}).dump(),
              R"({"$type":"SoundSettings","MusicOn":true,"MusicVolume":0.3,"SfxOn":false,"SfxVolume":1e-07})");
}

TEST(SaveFileJsonTest, ReadsBackWhatItWrites) {
    SerializedAchievements achievements;
    achievements.Achievements.emplace().push_back(SerializedAchievement{"CollectAllStars", false, -7});
    // JSON has no number for infinity, so this value shows that the substitute ToJson writes is
    // understood by FromJson.
    const SoundSettings special{false, std::numeric_limits<float>::infinity(), true, 0.1f};
    for (const SaveRecord& record : {SaveRecord(achievements), SaveRecord(special), SaveRecord(Progress{})})
        EXPECT_EQ(SaveFileJson::FromJson(Json::parse(SaveFileJson::ToJson(record).dump())), record);

    // NaN is tested apart from the loop because it does not compare equal to itself, so the
    // equality check there could not pass.
    const SaveRecord notANumber = SaveFileJson::FromJson(Json::parse(SaveFileJson::ToJson(SoundSettings{false, NAN, false, 0}).dump()));
    EXPECT_TRUE(std::isnan(std::get<SoundSettings>(notANumber).MusicVolume));
}

// One row of the table: name becomes part of the test's name, json is the input, and fault is the
// complete expected message.
struct Refusal {
    std::string name;
    std::string json;
    std::string fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the
// whole structure.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class SaveFileJsonRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SaveFileJsonRefusalTest, NamesTheJsonPathOfTheFault) {
    try {
        SaveFileJson::FromJson(Json::parse(GetParam().json));
        // Reached only if the bad input was accepted. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "read";
    } catch (const SaveJsonError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().fault);
    }
}

// A valid level, put before a faulty one so that the reported index has to be 1 and not 0.
constexpr const char* kScene = R"({"SceneName": "L1", "LevelComplete": false, "LevelUnlocked": true, "CollectedStars": [true]})";

// Builds a record that is valid except for what the caller replaces, so each case has a single
// fault. The arguments are pasted in as raw JSON: a string must bring its own quotes, while "1"
// becomes a number. The lives value goes to MaximumLives.
std::string ProgressWith(const std::string& scenes, const std::string& adState = "\"Normal\"", const std::string& lives = "3") {
    return R"({"$type": "Progress", "InitialMaximumLives": 0, "InitialCurrentLives": 0, "MaximumLives": )" + lives +
           R"(, "CurrentLives": 3, "Scenes": )" + scenes + R"(, "HasBeatenGame": false, "AdState": )" + adState + "}";
}

// Paths start at $ and count from zero, so a bad second star in the second level is
// $.Scenes[1].CollectedStars[1]. The lives limit is tested with 2147483648, one more than a 32-bit
// signed integer holds. The final lambda turns the row names into test names, so they must be
// unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    BadJson, SaveFileJsonRefusalTest,
    ::testing::Values(
        Refusal{"NotAnObject", "[1, 2]", "$: expected an object, got an array"},
        Refusal{"NoType", R"({"MusicOn": true})", "$: lacks \"$type\", which names the record"},
        Refusal{"UnknownType", R"({"$type": "Inventory"})",
                "$.$type: \"Inventory\" is none of \"Progress\", \"SerializedAchievements\", \"SoundSettings\""},
        Refusal{"MissingMember", R"({"$type": "SoundSettings", "MusicOn": true, "MusicVolume": 1, "SfxOn": true})",
                "$: lacks the member \"SfxVolume\""},
        Refusal{"UnknownMember", R"({"$type": "SerializedAchievements", "Achievements": null, "Extra": 1})", "$: has no member \"Extra\""},
        Refusal{"StarOfTheWrongType",
                ProgressWith(std::string("[") + kScene +
                             R"(, {"SceneName": "L2", "LevelComplete": false, "LevelUnlocked": true, "CollectedStars": [true, "no"]}])"),
                "$.Scenes[1].CollectedStars[1]: expected a boolean, got a string"},
        Refusal{"SceneThatIsNoObject", ProgressWith("[3]"), "$.Scenes[0]: expected an object, got an integer"},
        Refusal{"UnknownAdState", ProgressWith("null", "\"Rich\""),
                "$.AdState: \"Rich\" is none of \"NeedsToWatch\", \"Normal\", \"WatchedFullAd\""},
        Refusal{"AdStateAsANumber", ProgressWith("null", "1"),
                "$.AdState: expected one of \"NeedsToWatch\", \"Normal\", \"WatchedFullAd\", got an integer"},
        Refusal{"LivesOutOfRange", ProgressWith("null", "\"Normal\"", "2147483648"), "$.MaximumLives: 2147483648 is out of range"},
        Refusal{"LivesNotWhole", ProgressWith("null", "\"Normal\"", "2.5"), "$.MaximumLives: expected an integer, got a number"},
        Refusal{"VolumeOutOfRange", R"({"$type": "SoundSettings", "MusicOn": true, "MusicVolume": 1e39, "SfxOn": true, "SfxVolume": 0})",
                "$.MusicVolume: 1e+39 is out of range for a float"},
        Refusal{
            "IdThatIsNoString",
            R"({"$type": "SerializedAchievements", "Achievements": [{"AchievementID": 5, "UnlockedStatus": true, "ProgressCurrent": 0}]})",
            "$.Achievements[0].AchievementID: expected a string, got an integer"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brontovex
