#pragma once

#include <optional>
#include <string>

#include "platform/packages/ads/SimulatedAdsSettings.h"

namespace brontovex {

// The advertising settings of one run of the game, from its command line:
//   --ads-game-id DIGITS                 the deployment's game id (7 digits)
//   --ads-ready-after PLACEMENT:SECONDS  when a placement is ready ("never" for never)
//   --ads-video-seconds SECONDS          how long a video plays ("manual": until finished by hand)
//   --ads-result-seconds SECONDS         how long a video's result shows before the game goes on
//   --ads-results Finished,Skipped,...   the outcome of each video shown, in order
class AdsRunOptions {
public:
    static constexpr const char* Usage =
        "[--ads-game-id DIGITS] [--ads-ready-after PLACEMENT:SECONDS|never] [--ads-video-seconds SECONDS|manual] "
        "[--ads-result-seconds SECONDS] [--ads-results RESULT,...]";
    // The game shows a video's result this long, unless the command line says otherwise.
    static constexpr float kResultSeconds = 2.f;

    AdsRunOptions() { settings_.resultSeconds = kResultSeconds; }

    // Whether `option` is one of the above, whose value it then takes; a bad value throws
    // std::invalid_argument naming the option.
    bool Take(const std::string& option, const std::string& value);
    // Sets the game id (when given) and installs the simulated service with these settings.
    void Apply() const;

private:
    std::optional<std::string> gameId_;
    adsclient::SimulatedAdsSettings settings_;
};

}  // namespace brontovex
