/*
 * Checks the two ways of filling the simulated service's settings, a JSON object and name/value
 * options from a command line. Both write the same fields and refuse bad input by throwing
 * std::invalid_argument, which ErrorOf turns into text that can be compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/packages/ads/SimulatedAdsSettings.h"

namespace adsclient {
namespace {

// Returns the refusal's message, or "accepted" when nothing was thrown. Other exception types pass
// through and fail the test, so a raw JSON library error does not count as a proper refusal.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

TEST(SimulatedAdsSettingsTest, JsonOverridesTheDefaultsKeyByKey) {
    // readyAfter is merged by placement, so rewardedVideo keeps its default of 1 s although the
    // object is given. The results list is replaced as a whole.
    const auto settings = SimulatedAdsSettings::FromJson(
        nlohmann::json::parse(R"({ "readyAfter": { "bannerAd": null, "interstitial": 3 }, "results": ["Skipped", "Failed"] })"));
    EXPECT_EQ(settings.readyAfter.at("rewardedVideo"), 1.f);
    // A null is stored as an entry without a value. A missing entry would make at() throw instead.
    EXPECT_EQ(settings.readyAfter.at("bannerAd"), std::nullopt);
    EXPECT_EQ(settings.readyAfter.at("interstitial"), 3.f);
    EXPECT_EQ(settings.videoSeconds, 5.f);
    EXPECT_EQ(settings.results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Failed}));
}

TEST(SimulatedAdsSettingsTest, ABadValueIsRefusedNamingItsKey) {
    // The expected texts are compared in full. Keys are joined with dots and list items counted
    // from zero, so 'Watched', the second item, is results[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "expected an object"},
        {R"({ "readyAfter": 2 })", "readyAfter: expected an object of placements"},
        {R"({ "readyAfter": { "rewardedVideo": -1 } })", "readyAfter.rewardedVideo: expected a number of seconds (0 or more) or null"},
        {R"({ "videoSeconds": "long" })", "videoSeconds: expected a number of seconds (0 or more) or null"},
        {R"({ "results": ["Finished", "Watched"] })", "results[1]: 'Watched' is not Finished, Skipped or Failed"},
        {R"({ "results": [2] })", "results[0]: expected Finished, Skipped or Failed"},
        {R"({ "gameId": "1234567" })", "gameId: unknown key"},
    };
    // The captures are renamed copies because a lambda cannot capture structured bindings directly
    // before C++20.
    for (const auto& [json, error] : cases)
        EXPECT_EQ(ErrorOf([json = json] { SimulatedAdsSettings::FromJson(nlohmann::json::parse(json)); }), error) << json;
}

TEST(SimulatedAdsSettingsTest, CommandLineOptionsSetTheSameThings) {
    SimulatedAdsSettings settings;
    // The words "never" and "manual" do here what null does in JSON: they store no value.
    settings.ApplyOption("ready-after", "rewardedVideo:never");
    settings.ApplyOption("ready-after", "bannerAd:0.5");
    settings.ApplyOption("video-seconds", "manual");
    settings.ApplyOption("results", "Failed,Finished");
    EXPECT_EQ(settings.readyAfter.at("rewardedVideo"), std::nullopt);
    EXPECT_EQ(settings.readyAfter.at("bannerAd"), 0.5f);
    EXPECT_EQ(settings.videoSeconds, std::nullopt);
    EXPECT_EQ(settings.results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));

    // In order: no colon, a time that is not a number, a negative time, an empty list item, and an
    // unknown option name.
    const std::pair<const char*, const char*> bad[] = {{"ready-after", "rewardedVideo"},
                                                       {"ready-after", "rewardedVideo:soon"},
                                                       {"video-seconds", "-2"},
                                                       {"results", "Finished,,Skipped"},
                                                       {"volume", "3"}};
    // Only the refusal is checked here, not its wording.
    for (const auto& [name, value] : bad)
        EXPECT_NE(ErrorOf([&, name = name, value = value] { settings.ApplyOption(name, value); }), "accepted") << name << "=" << value;
}

}  // namespace
}  // namespace adsclient
