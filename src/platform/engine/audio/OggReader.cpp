#include "platform/engine/audio/OggReader.h"

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

struct CloseDecoder {
    void operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }
};

}  // namespace

ClipSamples OggReader::Read(std::span<const std::uint8_t> bytes, std::string_view file) {
    const std::string name(file);
    if (bytes.empty()) throw OggError(name + ": an empty file, not an Ogg Vorbis stream");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw OggError(name + ": too large for the decoder");
    // The decoder works in this arena alone: a stream that needs more is refused, and nothing it
    // allocates outlives the call, even when it gives up half-way through a broken header.
    std::vector<char> arena(kDecoderMemory);
    stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseDecoder> decoder(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc));
    if (!decoder && error == VORBIS_outofmem)
        throw OggError(name + ": needs more than the " + std::to_string(kDecoderMemory) + " bytes of decoder memory a clip may use");
    if (!decoder) throw OggError(name + ": not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    if (info.channels < 1 || info.channels > 2)
        throw OggError(name + ": " + std::to_string(info.channels) + " channels; a clip is mono or stereo");
    if (info.sample_rate < kMinRate || info.sample_rate > kMaxRate)
        throw OggError(name + ": a rate of " + std::to_string(info.sample_rate) + " Hz, not " + std::to_string(kMinRate) + " to " +
                       std::to_string(kMaxRate));

    ClipSamples clip;
    clip.rate = static_cast<int>(info.sample_rate);
    clip.channels = info.channels;
    const auto maxFrames = static_cast<std::size_t>(kMaxSeconds * clip.rate);
    constexpr int kChunkFrames = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * clip.channels));
    for (;;) {
        const int frames =
            stb_vorbis_get_samples_float_interleaved(decoder.get(), clip.channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        clip.samples.insert(clip.samples.end(), chunk.begin(), chunk.begin() + frames * clip.channels);
        if (clip.frames() > maxFrames)
            throw OggError(name + ": longer than the " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds a clip may last");
    }
    if (const int fault = stb_vorbis_get_error(decoder.get()); fault != VORBIS__no_error)
        throw OggError(name + ": the stream is broken (decoder error " + std::to_string(fault) + ")");
    if (clip.samples.empty()) throw OggError(name + ": holds no samples");
    return clip;
}

ClipSamples OggReader::ReadFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw OggError(name + ": cannot be read (" + error.message() + ")");
    if (size > kMaxFileBytes)
        throw OggError(name + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxFileBytes) + " a clip may have");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw OggError(name + ": cannot be read");
    return Read(bytes, name);
}

}  // namespace engine
