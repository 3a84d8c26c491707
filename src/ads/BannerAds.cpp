/*
 * Initialises the service, then polls it from a routine and puts the banner up when the poll
 * succeeds. A banner that is ready at the first test is shown without a wait.
 */
#include "ads/BannerAds.h"

#include "ads/AdsConfigs.h"
#include "platform/packages/ads/Advertisement.h"

namespace brontovex {

void BannerAds::Start() {
    adsclient::Advertisement::Initialize(AdsConfigs::GameId(), AdsConfigs::TestMode);
    StartCoroutine(ShowBannerWhenReady());
}

void BannerAds::OnDisable() { AdsConfigs::DisableBannerAd(); }

engine::Routine BannerAds::ShowBannerWhenReady() {
    while (!adsclient::Advertisement::IsReady(AdsConfigs::BannerAdId)) co_await engine::WaitForSeconds{0.5f};
    // Set before Show, so the banner does not first appear somewhere else.
    adsclient::Advertisement::Banner::SetPosition(adsclient::BannerPosition::BottomCenter);
    adsclient::Advertisement::Banner::Show(AdsConfigs::BannerAdId);
}

}  // namespace brontovex
