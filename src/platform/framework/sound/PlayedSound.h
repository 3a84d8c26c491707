#pragma once

#include <cstdint>

#include "platform/engine/audio/AudioClip.h"

namespace framework {

// A sound effect as it was started: when (the engine frame), what, and how loud.
struct PlayedSound {
    std::int64_t frame = 0;
    engine::AudioClip clip;
    float volume = 1.f;
};

}  // namespace framework
