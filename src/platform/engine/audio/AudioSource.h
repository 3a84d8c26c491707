#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace engine {

// Plays a clip: started by Play, ended by Stop; while playing, its position (`time`, seconds)
// advances with real time, paused game or not. AudioOutput mixes the playing sources from their
// positions.
class AudioSource final : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;
    // 0 (silent) to 1; another value is reported when it is set and 1 used.
    float volume = 1.f;

    static void Reflect(auto& t) {
        t.Field("clip", &AudioSource::clip);
        t.Field("loop", &AudioSource::loop);
        t.Field("volume", &AudioSource::volume);
        t.Value("isPlaying", &AudioSource::isPlaying_);
        t.Value("time", &AudioSource::time_);
        t.Method("Play", &AudioSource::Play);
        t.Method("Stop", &AudioSource::Stop);
    }

    void Awake() override { CheckVolume(); }
    void OnValidate() override { CheckVolume(); }
    void Update() override;

    // From the start of the clip.
    void Play();
    void Stop();
    // std::invalid_argument for a volume that is not a number from 0 to 1.
    void SetVolume(float value);

    bool isPlaying() const { return isPlaying_; }
    float time() const { return time_; }

private:
    void CheckVolume();

    bool isPlaying_ = false;
    float time_ = 0.f;
};

}  // namespace engine
