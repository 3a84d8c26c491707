#pragma once

#include <string>

#include "platform/packages/ads/ShowResult.h"

namespace engine {
class Component;
}

namespace brontovex {

// What a rewarded video's end does to the ad state, for each component that listens to the
// advertising service. A game over's step to NeedsToWatch is the progress manager's own.
class AdStateMachine {
public:
    // Failed: a warning, the state stays; Skipped: Normal; Finished: WatchedFullAd. Then the
    // progress is saved and the player continues; after a failure while the video is still
    // owed, the continue goes through RewardedVideoRetry on `listener`.
    static void OnRewardedVideoFinished(engine::Component& listener, adsclient::ShowResult result);
    // The error line of a listener: its object's name, " failed to load ad: ", the message.
    static void LogAdError(const engine::Component& listener, const std::string& message);
};

}  // namespace brontovex
