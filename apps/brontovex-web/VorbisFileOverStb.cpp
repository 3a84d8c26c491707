/*
 * Decodes Ogg Vorbis for callers of the vorbisfile interface by way of stb_vorbis. Opening pulls
 * the whole stream into one heap buffer and hands that to the decoder; reading then decodes a
 * packet at a time and deals it out in pieces no longer than the caller asked for. The state
 * between calls sits in the OggVorbis_File, where a null decoder marks a file that is not open.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

int ov_open_callbacks(void* source, OggVorbis_File* file, const char* initial, long initialBytes, ov_callbacks callbacks) {
    *file = OggVorbis_File{};
    std::vector<unsigned char> bytes(initial, initial + (initial ? initialBytes : 0));
    unsigned char block[16384];
    for (std::size_t got; (got = callbacks.read_func(block, 1, sizeof block, source)) > 0;) bytes.insert(bytes.end(), block, block + got);
    if (bytes.empty()) return OV_ENOTVORBIS;
    // stb_vorbis reads from this memory without copying it, so the buffer has to outlive the
    // decoder; the vector ends with this call.
    file->bytes = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (!file->bytes) return OV_EFAULT;
    std::memcpy(file->bytes, bytes.data(), bytes.size());
    int error = 0;
    file->decoder = stb_vorbis_open_memory(file->bytes, static_cast<int>(bytes.size()), &error, nullptr);
    if (!file->decoder) {
        std::free(file->bytes);
        file->bytes = nullptr;
        const bool notVorbis = error == VORBIS_missing_capture_pattern || error == VORBIS_invalid_first_page ||
                               error == VORBIS_invalid_stream_structure_version || error == VORBIS_unexpected_eof;
        return notVorbis ? OV_ENOTVORBIS : error == VORBIS_outofmem ? OV_EFAULT : OV_EBADHEADER;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(file->decoder);
    file->info.channels = info.channels;
    file->info.rate = static_cast<long>(info.sample_rate);
    return 0;
}

vorbis_info* ov_info(OggVorbis_File* file, int /*link*/) { return file->decoder ? &file->info : nullptr; }

long ov_streams(OggVorbis_File* file) { return file->decoder ? 1 : 0; }

long ov_read_float(OggVorbis_File* file, float*** channels, int frames, int* section) {
    if (!file->decoder) return OV_EFAULT;
    *section = 0;
    // A packet of 1024 frames read 600 at a time comes out as 600, then 424, before the next one
    // is decoded, so a short count is not the end.
    if (file->packetAt >= file->packetFrames) {
        int packetChannels = 0;
        file->packetFrames = stb_vorbis_get_frame_float(file->decoder, &packetChannels, &file->packet);
        file->packetAt = 0;
        if (file->packetFrames == 0) {
            const int error = stb_vorbis_get_error(file->decoder);
            return error == VORBIS__no_error || error == VORBIS_need_more_data ? 0 : OV_EBADLINK;
        }
    }
    const int count = std::min(frames, file->packetFrames - file->packetAt);
    const int kept = std::min(file->info.channels, 2);
    for (int c = 0; c < kept; ++c) file->window[c] = file->packet[c] + file->packetAt;
    file->packetAt += count;
    *channels = file->window;
    return count;
}

int ov_clear(OggVorbis_File* file) {
    // The decoder goes first, as it still points into `bytes`; the reset below leaves a second
    // call nothing to free.
    if (file->decoder) stb_vorbis_close(file->decoder);
    std::free(file->bytes);
    *file = OggVorbis_File{};
    return 0;
}
