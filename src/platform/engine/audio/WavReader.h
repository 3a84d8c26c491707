#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/engine/audio/AudioFileError.h"
#include "platform/engine/audio/ClipSamples.h"

namespace engine {

// A WAV file that cannot be read; the message names the file and what is wrong with it.
class WavError : public AudioFileError {
public:
    using AudioFileError::AudioFileError;
};

// Reads RIFF WAVE files of PCM samples: 8-bit (unsigned) or 16-bit (signed, little-endian), mono
// or stereo, 8 to 192 kHz. Every header field is checked against the others and against the
// file's length; chunks other than "fmt " and "data" are skipped.
class WavReader {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;

    // `file` names the bytes in error messages. WavError for anything but a whole, valid file.
    static ClipSamples Read(std::span<const std::uint8_t> bytes, std::string_view file);
    // WavError also for a file that cannot be read or is larger than kMaxFileBytes.
    static ClipSamples ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
