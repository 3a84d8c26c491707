// Arbitrary bytes for the Ogg Vorbis clip reader. Only an OggError may come out, and a clip that
// is read holds whole frames of one or two channels at a rate the reader accepts, within its
// longest length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/engine/audio/OggReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::OggReader;
    try {
        const engine::ClipSamples clip = OggReader::Read(std::span(data, size), "fuzz.ogg");
        if (clip.channels < 1 || clip.channels > 2 || clip.rate < OggReader::kMinRate || clip.rate > OggReader::kMaxRate ||
            clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0 || clip.frames() == 0 ||
            clip.seconds() > OggReader::kMaxSeconds + 1.0)
            std::abort();
    } catch (const engine::OggError&) {
    }
    return 0;
}
