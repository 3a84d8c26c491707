#pragma once

#include <string_view>

#include "platform/serialization/TypeIdentity.h"
#include "progress/SaveLibrary.h"

namespace brontovex {

// The root of the sound settings file: the music and sound-effect switches and volumes.
struct SoundSettings {
    bool MusicOn = false;
    float MusicVolume = 0.f;
    bool SfxOn = false;
    float SfxVolume = 0.f;

    bool operator==(const SoundSettings&) const = default;

    static void Reflect(auto& t) {
        t.Field("MusicOn", &SoundSettings::MusicOn);
        t.Field("MusicVolume", &SoundSettings::MusicVolume);
        t.Field("SfxOn", &SoundSettings::SfxOn);
        t.Field("SfxVolume", &SoundSettings::SfxVolume);
    }
};

}  // namespace brontovex

template <>
struct nrbf::TypeIdentity<brontovex::SoundSettings> {
    static constexpr std::string_view name = "SoundSettings";
    static constexpr std::string_view library = brontovex::kSaveLibrary;
};
