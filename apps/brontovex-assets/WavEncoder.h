#pragma once

#include <cstdint>
#include <span>
#include <string>

// The bytes of a RIFF WAVE file of 16-bit mono PCM samples.
class WavEncoder {
public:
    static std::string Encode(std::span<const std::int16_t> samples, int rate);
};
