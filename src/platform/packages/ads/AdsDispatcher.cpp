#include "platform/packages/ads/AdsDispatcher.h"

#include "platform/engine/core/Time.h"
#include "platform/packages/ads/AdsService.h"
#include "platform/packages/ads/Advertisement.h"

namespace adsclient {

// Ads play in real time: a paused game does not hold a video on screen.
void AdsDispatcher::Update() { Advertisement::Service().Advance(engine::Time::unscaledDeltaTime()); }

}  // namespace adsclient
