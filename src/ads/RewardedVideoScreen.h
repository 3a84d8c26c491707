#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"

namespace brontovex {

// The rewarded video as the player sees it while the simulated advertising service plays one:
// Screen shows over the scene with a countdown, SkipButton appears after SkipAfterSeconds, and
// once the video ended or was skipped Result says what it earned, until the service reports the
// result and the game goes on. It sits on an object of its own, which stays active while Screen
// is hidden.
class RewardedVideoScreen : public engine::Behaviour {
public:
    // Editor fields.
    engine::Ref<engine::GameObject> Screen;
    engine::Ref<engine::UIText> Countdown;
    engine::Ref<engine::GameObject> SkipButton;
    engine::Ref<engine::UIText> Result;
    float SkipAfterSeconds = 3.f;

    void Update() override;
    // For SkipButton: the video ends as skipped, without its reward.
    void Skip();

    static void Reflect(auto& t) {
        t.Field("Screen", &RewardedVideoScreen::Screen);
        t.Field("Countdown", &RewardedVideoScreen::Countdown);
        t.Field("SkipButton", &RewardedVideoScreen::SkipButton);
        t.Field("Result", &RewardedVideoScreen::Result);
        t.Field("SkipAfterSeconds", &RewardedVideoScreen::SkipAfterSeconds);
        t.Method("Skip", &RewardedVideoScreen::Skip);
    }

private:
    bool skipOffered_ = false;
    bool selectedHere_ = false;
};

}  // namespace brontovex
