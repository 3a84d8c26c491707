/*
 * Lets a scenario set up the advertising service, drive it by hand and read its state back. The
 * section handler installs a new service, while the step and value handlers look up the installed
 * one each time they run, so they hold no pointer that a replacement would leave dangling. Both
 * need that service to be the simulated one.
 */
#include "ads/AdsScenarioSteps.h"

#include <memory>
#include <stdexcept>

#include "ads/AdsConfigs.h"
#include "ads/RewardedVideoRetry.h"
#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace brontovex {

namespace {

using Json = nlohmann::json;

adsclient::SimulatedAdsService& SimulatedService() {
    // The pointer form of the cast gives null for another kind of service, which can then be
    // reported as a scenario error.
    auto* service = dynamic_cast<adsclient::SimulatedAdsService*>(&adsclient::Advertisement::Service());
    if (!service) throw engine::ScenarioError("the advertising service of this run is not the simulated one");
    return *service;
}

void ConfigureRun(const Json& section) {
    // A copy, because gameId is taken out before the rest goes to FromJson: a section with gameId
    // and videoSeconds passes on only videoSeconds.
    Json serviceSettings = section;
    // A section without gameId falls back on the id already set, which must pass the same check
    // below; if none was ever set it is empty and refused.
    std::string gameId = AdsConfigs::GameId();
    if (section.contains("gameId")) {
        if (!section["gameId"].is_string()) throw std::invalid_argument("gameId: expected a string of 7 digits");
        gameId = section["gameId"].get<std::string>();
        serviceSettings.erase("gameId");
    }
    auto settings = adsclient::SimulatedAdsSettings::FromJson(serviceSettings);
    if (!AdsConfigs::IsGameId(gameId)) throw std::invalid_argument("gameId: expected 7 decimal digits, got '" + gameId + "'");
    // Everything is checked before anything is changed.
    AdsConfigs::SetGameId(gameId);
    adsclient::Advertisement::UseService(std::make_unique<adsclient::SimulatedAdsService>(std::move(settings)));
    RewardedVideoRetry::Reset();
}

void RunAdStep(const Json& step, engine::ScenarioContext&) {
    // Each test adds 0 or 1, so the sum counts the keys given: "ready" with "finish" makes 2, an
    // empty step 0, and both are refused.
    const int given = step.contains("ready") + step.contains("finish") + step.contains("error");
    if (given != 1) throw engine::ScenarioError("an ad step takes one of \"ready\", \"finish\" or \"error\"");
    adsclient::SimulatedAdsService& service = SimulatedService();
    if (step.contains("ready")) {
        service.MakeReady(step["ready"].get<std::string>());
    } else if (step.contains("finish")) {
        const std::string name = step["finish"].get<std::string>();
        // Will point at the table's own entry, as the loop binds by reference; null afterwards
        // means no name matched. The comparison is exact, so "finished" is not accepted.
        const adsclient::ShowResult* result = nullptr;
        for (const auto& [value, text] : engine::EnumNames<adsclient::ShowResult>::entries)
            if (text == name) result = &value;
        if (!result) throw engine::ScenarioError("finish: '" + name + "' is not Finished, Skipped or Failed");
        if (!service.FinishVideo(*result)) throw engine::ScenarioError("finish: no video is on screen");
    } else {
        service.ReportError(step["error"].get<std::string>());
    }
    // Reached by all three branches, so the listeners hear of the outcome within this step.
    service.DeliverReports();
}

// Goes one member deeper for each key between dots: "banner.visible" takes banner, then visible.
// An empty rest skips the loop and returns the whole description. A missing key, or a key asked of
// something that is not an object, is an error.
Json ReadAdsValue(const std::string& rest, engine::ScenarioContext&) {
    Json value = SimulatedService().Describe();
    std::size_t start = 0;
    while (start < rest.size()) {
        const auto dot = rest.find('.', start);
        const std::string key = rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!value.is_object() || !value.contains(key)) throw engine::ScenarioError("ads:" + rest + ": no member '" + key + "'");
        // The member is copied into a temporary first, because value owns it and is about to be
        // overwritten.
        value = Json(value[key]);
        if (dot == std::string::npos) break;
        // After a trailing dot this equals the length and ends the loop, so "banner." reads the
        // same as "banner".
        start = dot + 1;
    }
    return value;
}

}  // namespace

void RegisterAdsScenarioSteps(engine::ScenarioExtensions& extensions) {
    extensions.AddSection(
        "ads", [](const Json& value, engine::ScenarioContext&) { ConfigureRun(value); }, engine::JsonShape::Object);
    extensions.AddStep("ad", {{{"ready", engine::JsonShape::String, false},
                               {"finish", engine::JsonShape::String, false},
                               {"error", engine::JsonShape::String, false}},
                              false,
                              RunAdStep});
    extensions.AddValuePrefix("ads:", ReadAdsValue);
}

}  // namespace brontovex
