/*
 * Keeps the game id behind a format check and puts the steps that precede a rewarded video in one
 * place.
 */
#include "ads/AdsConfigs.h"

#include <algorithm>
#include <stdexcept>

#include "ads/RewardedVideoRetry.h"
#include "platform/framework/sound/SoundManager.h"
#include "platform/packages/ads/Advertisement.h"

namespace brontovex {

bool AdsConfigs::IsGameId(const std::string& gameId) {
    // The length test also refuses an empty id, for which all_of alone would be true: "1234567"
    // passes, "123456a" and "" do not.
    return gameId.size() == 7 && std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AdsConfigs::SetGameId(const std::string& gameId) {
    if (!IsGameId(gameId)) throw std::invalid_argument("the ads game id must be 7 decimal digits, got '" + gameId + "'");
    gameId_ = gameId;
}

void AdsConfigs::ShowRewardedVideo() {
    if (adsclient::Advertisement::isShowing()) return;
    adsclient::Advertisement::Banner::Hide(false);
    if (framework::SoundManager* sound = framework::SoundManager::Instance()) sound->StopBackgroundMusic();
    // Noted only for requests that get past the check above, and before Show, so the request time
    // is on record when a failure report comes.
    RewardedVideoRetry::NoteRequest();
    adsclient::Advertisement::Show(RewardedVideoId);
}

void AdsConfigs::DisableBannerAd() { adsclient::Advertisement::Banner::Hide(false); }

}  // namespace brontovex
