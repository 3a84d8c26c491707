#pragma once

#include <string>
#include <string_view>

#include "platform/framework/save/SaveLibrary.h"
#include "platform/serialization/TypeIdentity.h"

namespace framework {

// The player's music and sound-effect switches and volumes (0 to 1). Saved as the root of the
// sound settings file, whose layout follows these members in this order.
struct SoundSettings {
    bool MusicOn = true;
    float MusicVolume = 0.3f;
    bool SfxOn = true;
    float SfxVolume = 1.f;

    bool operator==(const SoundSettings&) const = default;

    // What makes the record unusable ("MusicVolume is nan, not a number from 0 to 1"), or "".
    std::string Fault() const;

    static void Reflect(auto& t) {
        t.Field("MusicOn", &SoundSettings::MusicOn);
        t.Field("MusicVolume", &SoundSettings::MusicVolume);
        t.Field("SfxOn", &SoundSettings::SfxOn);
        t.Field("SfxVolume", &SoundSettings::SfxVolume);
    }
};

}  // namespace framework

template <>
struct nrbf::TypeIdentity<framework::SoundSettings> {
    static constexpr std::string_view name = "SoundSettings";
    static constexpr std::string_view library = framework::kSaveLibrary;
};
