/*
 * Turns the outcome of a rewarded video into an ad state on the progress manager, then saves and
 * moves the player on. The state is set before the save, and the save comes before the continue.
 */
#include "ads/AdStateMachine.h"

#include "ads/RewardedVideoRetry.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void AdStateMachine::OnRewardedVideoFinished(engine::Component& listener, adsclient::ShowResult result) {
    const std::int64_t frame = engine::Engine::Current().frame();
    // After a report handled in frame 120, another in frame 120 returns here, while one in frame
    // 121 goes through.
    if (handledBy_ && frame == handledInFrame_) return;
    handledBy_ = &listener;
    handledInFrame_ = frame;
    BrontovexProgressManager& progress = engine::Deref(BrontovexProgressManager::Instance());
    switch (result) {
        case adsclient::ShowResult::Failed:
            engine::Log::Warning("The ad did not finish due to an error.");
            break;
        case adsclient::ShowResult::Skipped:
            progress.AdState = AdStates::Normal;
            break;
        case adsclient::ShowResult::Finished:
            progress.AdState = AdStates::WatchedFullAd;
            break;
    }
    progress.SaveProgress();
    // Failed left the state untouched, so NeedsToWatch here was already set before this report;
    // failures in other states continue at once.
    if (result == adsclient::ShowResult::Failed && progress.AdState == AdStates::NeedsToWatch)
        RewardedVideoRetry::ContinueAfterFailure(listener);
    else progress.LoadFurthestLevelBeaten();
}

void AdStateMachine::LogAdError(const engine::Component& listener, const std::string& message) {
    engine::Log::Error(listener.name() + " failed to load ad: " + message);
}

}  // namespace brontovex
