#pragma once

#include <string>

#include "platform/packages/ads/ShowResult.h"

namespace adsclient {

class AdsListener;

// An advertising service behind the client. Its reports reach the listeners through the
// client's main-thread dispatch, never inside the call that caused them.
class AdsService {
public:
    virtual ~AdsService() = default;

    // May be called any number of times; calls after the first do nothing.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(AdsListener* listener) = 0;
    virtual void RemoveListener(AdsListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(bool destroy) = 0;

    // Advances the service by a frame of real (unscaled) time and delivers its pending reports.
    virtual void Advance(float unscaledSeconds) = 0;
};

}  // namespace adsclient
