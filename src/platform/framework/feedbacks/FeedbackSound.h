#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Plays a sound effect through the SoundManager (so its effects switch and volume apply).
class FeedbackSound final : public Feedback {
public:
    engine::AudioClip Sfx;
    // 0 to 1, times the effects volume; another is reported when the effect wakes and 1 used.
    float Volume = 1.f;

    FeedbackSound() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("Sfx", &FeedbackSound::Sfx);
        t.Field("Volume", &FeedbackSound::Volume);
    }

    void Awake() override {
        Feedback::Awake();
        CheckVolume();
    }
    void OnValidate() override {
        Feedback::OnValidate();
        CheckVolume();
    }

protected:
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;

private:
    void CheckVolume();
};

}  // namespace framework
