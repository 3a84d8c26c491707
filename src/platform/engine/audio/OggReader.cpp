/*
 * Decodes an Ogg Vorbis clip held in memory into interleaved float samples. ReadFile loads the
 * bytes within the size limit and hands them to Read, which opens the decoder over a MemoryFile
 * through callbacks, checks the number of streams, the channels and the rate, and then pulls
 * blocks until the stream ends. The faults it finds are thrown as OggError with the file's name in
 * front.
 */
#include "platform/engine/audio/OggReader.h"

#include "platform/engine/audio/ClipFileBytes.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

// The bytes of a clip as a file the decoder reads through its callbacks.
struct MemoryFile {
    // A view, so the bytes must outlive the decoding. `at` stays between 0 and the size, which
    // keeps the subtraction in ReadInto from wrapping.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Works like fread and counts whole items: with 10 bytes left, a size of 4 and a count of 5, it
// copies 8 bytes and returns 2. At the end it returns 0.
std::size_t ReadInto(void* out, std::size_t size, std::size_t count, void* source) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (file.bytes.size() - file.at) / size);
    if (items > 0) std::memcpy(out, file.bytes.data() + file.at, items * size);
    file.at += items * size;
    return items;
}

// Works like fseek: 0 on success, -1 with the position unchanged for a target outside the bytes.
// The very end is allowed, as the decoder seeks there to learn the length.
int SeekTo(void* source, ogg_int64_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    const ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at) : whence == SEEK_END ? size : 0;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    file.at = static_cast<std::size_t>(target);
    return 0;
}

long TellAt(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// What the decoder's error codes mean.
std::string Fault(long code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EBADHEADER:
            return "a broken Vorbis header";
        case OV_EVERSION:
            return "a Vorbis version this decoder does not read";
        case OV_EREAD:
            return "a read error";
        case OV_EFAULT:
            return "a fault inside the decoder";
        case OV_EBADLINK:
            return "a broken link in the stream";
        default:
            return "decoder error " + std::to_string(code);
    }
}

// Clears the decoder's state however the reading ends.
struct OpenStream {
    OggVorbis_File vorbis{};
    // The struct starts zeroed, so this also holds when opening failed.
    ~OpenStream() { ov_clear(&vorbis); }
};

}  // namespace

ClipSamples OggReader::Read(std::span<const std::uint8_t> bytes, std::string_view file) {
    const std::string name(file);
    if (bytes.empty()) throw OggError(name + ": an empty file, not an Ogg Vorbis stream");
    MemoryFile memory{bytes};
    // The null entry is the close callback: the bytes belong to the caller, so there is nothing to
    // close.
    const ov_callbacks callbacks{&ReadInto, &SeekTo, nullptr, &TellAt};
    OpenStream stream;
    if (const int opened = ov_open_callbacks(&memory, &stream.vorbis, nullptr, 0, callbacks); opened != 0)
        throw OggError(name + ": " + Fault(opened));
    const vorbis_info* info = ov_info(&stream.vorbis, -1);
    if (!info) throw OggError(name + ": " + Fault(OV_EBADHEADER));
    // Chained streams may each have their own rate and channel count, while a clip has one of each
    // for its whole length.
    if (ov_streams(&stream.vorbis) != 1)
        throw OggError(name + ": " + std::to_string(ov_streams(&stream.vorbis)) + " chained streams, not one");
    if (info->channels < 1 || info->channels > 2)
        throw OggError(name + ": " + std::to_string(info->channels) + " channels; a clip is mono or stereo");
    if (info->rate < kMinRate || info->rate > kMaxRate)
        throw OggError(name + ": a rate of " + std::to_string(info->rate) + " Hz, not " + std::to_string(kMinRate) + " to " +
                       std::to_string(kMaxRate));

    ClipSamples clip;
    clip.rate = static_cast<int>(info->rate);
    clip.channels = info->channels;
    // At 48000 Hz the 600 seconds come to 28,800,000 frames. The limit is tested after each block,
    // so the samples exceed it by at most one block before the throw.
    const auto maxFrames = static_cast<std::size_t>(kMaxSeconds * clip.rate);
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // `channels` is pointed at the decoder's own buffers, one array per channel, which the
        // next call may overwrite; the loop below copies and interleaves them first. 4096 is the
        // most frames a call may return, and fewer is normal.
        const long frames = ov_read_float(&stream.vorbis, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data, which the decoder steps over
        if (frames < 0) throw OggError(name + ": the stream is broken (" + Fault(frames) + ")");
        // Lossy decoding can overshoot full scale, and ClipSamples promises values from -1 to 1.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < clip.channels; ++c) clip.samples.push_back(std::clamp(channels[c][i], -1.f, 1.f));
        if (clip.frames() > maxFrames)
            throw OggError(name + ": longer than the " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds a clip may last");
    }
    // A clip must have at least one frame, which the mixer asserts.
    if (clip.samples.empty()) throw OggError(name + ": holds no samples");
    return clip;
}

ClipSamples OggReader::ReadFile(const std::filesystem::path& file) {
    // The loaded bytes are a temporary that lives until Read returns, long enough for the span
    // over them.
    return Read(ReadClipFileBytes<OggError>(file, kMaxFileBytes), file.string());
}

}  // namespace engine
