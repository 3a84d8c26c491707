/*
 * Gathers the advertising options of a command line and puts them into effect. Take only records
 * values in this object; the shared game id, service and retry state change in Apply, which
 * therefore belongs after the last Take.
 */
#include "ads/AdsRunOptions.h"

#include <memory>
#include <stdexcept>

#include "ads/AdsConfigs.h"
#include "ads/RewardedVideoRetry.h"
#include "platform/packages/ads/Advertisement.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace brontovex {

bool AdsRunOptions::Take(const std::string& option, const std::string& value) {
    constexpr std::string_view prefix = "--ads-";
    if (!option.starts_with(prefix)) return false;
    const std::string name = option.substr(prefix.size());
    if (name == "game-id") {
        if (!AdsConfigs::IsGameId(value)) throw std::invalid_argument(option + ": expected 7 decimal digits, got '" + value + "'");
        gameId_ = value;
        return true;
    }
    // Unknown names return false here, before ApplyOption could throw for them.
    if (name != "ready-after" && name != "video-seconds" && name != "result-seconds" && name != "results") return false;
    try {
        settings_.ApplyOption(name, value);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("--ads-") + e.what());
    }
    return true;
}

void AdsRunOptions::Apply() const {
    // Without the option, an id set earlier stays in force.
    if (gameId_) AdsConfigs::SetGameId(*gameId_);
    adsclient::Advertisement::UseService(std::make_unique<adsclient::SimulatedAdsService>(settings_));
    // The retry counters are static and would otherwise carry over from an earlier run.
    RewardedVideoRetry::Reset();
}

}  // namespace brontovex
