#pragma once

#include <string>

#include "platform/packages/ads/ShowResult.h"

namespace adsclient {

// Receives the advertising service's reports, always on the main thread, for every placement.
// A listener stays registered until it is destroyed; the client then stops calling it.
class AdsListener {
public:
    AdsListener() = default;
    AdsListener(const AdsListener&) = delete;
    AdsListener& operator=(const AdsListener&) = delete;
    virtual ~AdsListener();

    // An ad of the placement can now be shown.
    virtual void OnAdsReady(const std::string& placementId) = 0;
    // The service could not do what was asked (a bad game id, a banner that is not loaded).
    virtual void OnAdsDidError(const std::string& message) = 0;
    // An ad of the placement is now on screen.
    virtual void OnAdsDidStart(const std::string& placementId) = 0;
    // The ad of the placement has ended, or could not be shown (Failed).
    virtual void OnAdsDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

}  // namespace adsclient
