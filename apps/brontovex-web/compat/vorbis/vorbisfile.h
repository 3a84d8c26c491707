// The part of the Vorbis file interface that the engine's Ogg reader calls, for the browser build,
// where the decoder is stb_vorbis (one file, no build of its own) instead of the reference library.
// Return values and error codes are the reference library's.
#pragma once

#include <cstddef>
#include <cstdint>

using ogg_int64_t = std::int64_t;

constexpr int OV_HOLE = -3;
constexpr int OV_EREAD = -128;
constexpr int OV_EFAULT = -129;
constexpr int OV_ENOTVORBIS = -132;
constexpr int OV_EBADHEADER = -133;
constexpr int OV_EVERSION = -134;
constexpr int OV_EBADLINK = -137;

struct ov_callbacks {
    std::size_t (*read_func)(void* out, std::size_t size, std::size_t count, void* source);
    int (*seek_func)(void* source, ogg_int64_t offset, int whence);
    int (*close_func)(void* source);
    long (*tell_func)(void* source);
};

struct vorbis_info {
    int channels = 0;
    long rate = 0;
};

struct stb_vorbis;

struct OggVorbis_File {
    unsigned char* bytes = nullptr;
    stb_vorbis* decoder = nullptr;
    vorbis_info info;
    // The decoded packet not yet handed out, when it was longer than the caller asked for.
    float** packet = nullptr;
    int packetFrames = 0;
    int packetAt = 0;
    float* window[2] = {nullptr, nullptr};
};

// Reads the whole stream through the callbacks and opens it; 0, or an OV_ error code.
int ov_open_callbacks(void* source, OggVorbis_File* file, const char* initial, long initialBytes, ov_callbacks callbacks);
vorbis_info* ov_info(OggVorbis_File* file, int link);
// stb_vorbis reads the first logical stream of a file, so an open file counts as one stream.
long ov_streams(OggVorbis_File* file);
// Up to `frames` frames, one pointer a channel in `*channels`; 0 at the end, or an OV_ error code.
long ov_read_float(OggVorbis_File* file, float*** channels, int frames, int* section);
int ov_clear(OggVorbis_File* file);
