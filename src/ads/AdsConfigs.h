#pragma once

#include <string>

namespace brontovex {

// The game's advertising settings and the two requests other components make of the service.
class AdsConfigs {
public:
    static inline const std::string RewardedVideoId = "rewardedVideo";
    static inline const std::string BannerAdId = "bannerAd";
    static constexpr bool TestMode = false;

    // The identifier the simulated service runs with until the deployment sets the game's own.
    static inline const std::string TestGameId = "1000001";

    // The game's identifier at the advertising service: a setting of the deployment (the game's
    // command line, a scenario's "ads" section), TestGameId until set.
    static const std::string& GameId() { return gameId_; }
    // Throws std::invalid_argument unless IsGameId.
    static void SetGameId(const std::string& gameId);
    // 7 decimal digits.
    static bool IsGameId(const std::string& gameId);

    // Unless an ad is on screen: hides the banner, stops the background music and shows the
    // rewarded video. Its outcome arrives through the listeners' finish reports.
    static void ShowRewardedVideo();
    // Hides the banner, keeping it loaded.
    static void DisableBannerAd();

private:
    static inline std::string gameId_ = TestGameId;
};

}  // namespace brontovex
