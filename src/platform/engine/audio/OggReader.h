#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/engine/audio/AudioFileError.h"
#include "platform/engine/audio/ClipSamples.h"

namespace engine {

// An Ogg Vorbis file that cannot be read; the message names the file and what is wrong with it.
class OggError : public AudioFileError {
public:
    using AudioFileError::AudioFileError;
};

// Reads Ogg Vorbis files of one stream, mono or stereo, 8 to 192 kHz, through the reference
// decoder (libvorbisfile), into samples of at most kMaxSeconds.
class OggReader {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;
    // Longer than any music the game plays; keeps a small file from decoding to gigabytes.
    static constexpr double kMaxSeconds = 600.0;

    // `file` names the bytes in error messages. OggError for anything but a whole, valid stream.
    static ClipSamples Read(std::span<const std::uint8_t> bytes, std::string_view file);
    // OggError also for a file that cannot be read or is larger than kMaxFileBytes.
    static ClipSamples ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
