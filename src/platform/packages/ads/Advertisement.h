#pragma once

#include <memory>
#include <string>

#include "platform/packages/ads/ShowResult.h"

namespace adsclient {

class AdsListener;
class AdsService;

// The advertising client the game calls. It forwards to the service installed for this run (a
// simulated one unless another is installed) and delivers the service's reports to the
// listeners on the main thread, once per frame, from a persistent dispatcher object it creates
// when first used while an engine runs.
class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode);
    // The listener hears every report until it is destroyed.
    static void AddListener(AdsListener* listener);
    static bool IsReady(const std::string& placementId);
    static bool isShowing();
    static void Show(const std::string& placementId);

    class Banner {
    public:
        static void SetPosition(BannerPosition position);
        static void Show(const std::string& placementId);
        // Hides the banner; with destroy false it stays loaded for the next Show.
        static void Hide(bool destroy = false);
    };

    // Installs the service for this run, replacing the previous one and its listeners.
    static void UseService(std::unique_ptr<AdsService> service);
    static AdsService& Service();
    // Called by a listener's destructor.
    static void ForgetListener(AdsListener* listener);

private:
    static void EnsureDispatcher();
};

}  // namespace adsclient
