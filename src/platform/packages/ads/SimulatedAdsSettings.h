#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/ads/ShowResult.h"

namespace adsclient {

// How the simulated service behaves in one run. As JSON (a scenario's "ads" object):
//   { "readyAfter": { "rewardedVideo": 1.5, "bannerAd": null },
//     "videoSeconds": 5, "resultSeconds": 2, "results": ["Finished", "Skipped", "Failed"] }
struct SimulatedAdsSettings {
    // Seconds of real time from initialisation, and from the end of each video, until a
    // placement is ready. A placement that is not listed, or listed as null, is never ready.
    std::map<std::string, std::optional<float>> readyAfter = {{"rewardedVideo", 1.f}, {"bannerAd", 1.f}};
    // How long a video stays on screen; none: until it is finished by hand.
    std::optional<float> videoSeconds = 5.f;
    // How long a video that ended or was skipped stays on screen showing its result before the
    // service reports it; 0 reports it at once.
    float resultSeconds = 0.f;
    // The outcome of each show of a ready placement, in order; the last one repeats; none at
    // all means Finished. A Failed show ends at once without starting.
    std::vector<ShowResult> results;

    // Reads the keys given over the defaults; throws std::invalid_argument naming the key.
    static SimulatedAdsSettings FromJson(const nlohmann::json& json);
    // One option of the form NAME=VALUE: ready-after=PLACEMENT:SECONDS|never,
    // video-seconds=SECONDS|manual, result-seconds=SECONDS, results=Finished,Skipped,...; throws
    // std::invalid_argument.
    void ApplyOption(const std::string& name, const std::string& value);
};

}  // namespace adsclient
