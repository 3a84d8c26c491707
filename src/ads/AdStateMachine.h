#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/packages/ads/ShowResult.h"

namespace engine {
class Component;
}

namespace brontovex {

// What a rewarded video's end does to the ad state, for each component that listens to the
// advertising service. A game over's step to NeedsToWatch is the progress manager's own.
class AdStateMachine {
private:
    // The listener that handled the last report, and in which frame; it reads empty once that
    // listener is gone, so another run's report of the same frame number is never taken for it.
    static inline engine::Ref<engine::Component> handledBy_;
    static inline std::int64_t handledInFrame_ = -1;

public:
    // Failed: a warning, the state stays; Skipped: Normal; Finished: WatchedFullAd. Then the
    // progress is saved and the player continues; after a failure while the video is still
    // owed, the continue goes through RewardedVideoRetry on `listener`. A scene with several
    // listeners hears one report several times in the same frame: only the first continues, so
    // the next scene is not asked for twice.
    static void OnRewardedVideoFinished(engine::Component& listener, adsclient::ShowResult result);
    // The error line of a listener: its object's name, " failed to load ad: ", the message.
    static void LogAdError(const engine::Component& listener, const std::string& message);
};

}  // namespace brontovex
