/*
 * Checks the volume and, on a play, passes clip and volume to the SoundManager, whatever the
 * position or attenuation.
 */
#include "platform/framework/feedbacks/FeedbackSound.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

void FeedbackSound::CheckVolume() {
    // NaN fails both comparisons and so is reported too.
    if (Volume >= 0.f && Volume <= 1.f) return;
    engine::Log::Error(name() + ": FeedbackSound.Volume must be a number from 0 to 1, not " + std::to_string(Volume) + "; 1 is used");
    Volume = 1.f;
}

void FeedbackSound::CustomPlayFeedback(engine::Vector3, float) { engine::Deref(SoundManager::Instance()).PlaySound(Sfx, Volume); }

}  // namespace framework
