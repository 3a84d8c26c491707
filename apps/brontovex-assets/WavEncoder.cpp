/*
 * Wraps 16-bit mono samples in a WAV header, built field by field in the order the format lays
 * down, followed by the samples.
 */
#include "WavEncoder.h"

#include <cassert>
#include <limits>

namespace {

// Writes the lowest `bytes` bytes of `value`, low byte first, on any machine: 22050 in 4 bytes is
// 22 56 00 00 in hex.
void Append(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string WavEncoder::Encode(std::span<const std::int16_t> samples, int rate) {
    assert(samples.size() * 2 <= std::numeric_limits<std::uint32_t>::max() - 36 && "a WAV file holds under 4 GiB");
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36.
    Append(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Append(out, 16, 4);  // the fmt chunk's size
    Append(out, 1, 2);   // PCM
    Append(out, 1, 2);   // mono
    Append(out, static_cast<std::uint32_t>(rate), 4);
    Append(out, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes a second
    Append(out, 2, 2);                                     // bytes a frame
    Append(out, 16, 2);                                    // bits a sample
    out += "data";
    Append(out, dataBytes, 4);
    for (const std::int16_t sample : samples) Append(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}
