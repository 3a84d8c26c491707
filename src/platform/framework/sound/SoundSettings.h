#pragma once

namespace framework {

// The player's music and sound-effect switches and volumes (0 to 1).
struct SoundSettings {
    bool MusicOn = true;
    float MusicVolume = 0.3f;
    bool SfxOn = true;
    float SfxVolume = 1.f;

    static void Reflect(auto& t) {
        t.Field("MusicOn", &SoundSettings::MusicOn);
        t.Field("MusicVolume", &SoundSettings::MusicVolume);
        t.Field("SfxOn", &SoundSettings::SfxOn);
        t.Field("SfxVolume", &SoundSettings::SfxVolume);
    }
};

}  // namespace framework
