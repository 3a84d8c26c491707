/*
 * Finds the first volume outside 0 to 1 and describes it, looking at MusicVolume before SfxVolume.
 */
#include "platform/framework/sound/SoundSettings.h"

namespace framework {

namespace {

std::string VolumeFault(const char* name, float volume) {
    // NaN fails both comparisons and so counts as a fault. A MusicVolume of 1.5 gives "MusicVolume
    // is 1.500000, not a number from 0 to 1".
    if (volume >= 0.f && volume <= 1.f) return "";
    return std::string(name) + " is " + std::to_string(volume) + ", not a number from 0 to 1";
}

}  // namespace

std::string SoundSettings::Fault() const {
    if (std::string fault = VolumeFault("MusicVolume", MusicVolume); !fault.empty()) return fault;
    return VolumeFault("SfxVolume", SfxVolume);
}

}  // namespace framework
