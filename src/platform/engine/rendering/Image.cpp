/*
 * Moves pictures between PNG data and packed four-byte pixels, with stb's decoder and encoder
 * compiled into this source. Because stb's own file access is switched off, loading reads the
 * whole file into memory first, and saving encodes in memory and writes the result through a
 * stream. File, decoding and encoding failures reach callers as RenderingError.
 */
#include "platform/engine/rendering/Image.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/RegularFile.h"
#include "platform/engine/rendering/PngChunks.h"
#include "platform/engine/rendering/RenderingError.h"
#include "platform/engine/scene/PathText.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

namespace {

// LoadPng narrows a byte count bounded by this limit to int, so raising the limit past int's range
// must fail to build.
static_assert(kMaxAssetFileBytes <= static_cast<std::size_t>(std::numeric_limits<int>::max()), "stb_image takes an int length");

// Appending rather than assigning keeps the result right even if the encoder delivers its output
// in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

Image::Image(int width, int height, Rgba fill) : width_(width), height_(height) {
    assert(width >= 0 && height >= 0 && "an image has no negative side");
    // Widened before multiplying: 70000 by 70000 is 4.9 billion, too many for a 32-bit int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Image::Fill(Rgba p) { std::fill(pixels_.begin(), pixels_.end(), p); }

Image Image::LoadPng(const std::filesystem::path& file) {
    const std::string shown = PrintablePath(file);
    std::string bytes;
    try {
        bytes = RegularFile::Read(file, kMaxAssetFileBytes, "PNG picture");
    } catch (const FileReadError& e) {
        throw RenderingError(e.what());
    }
    // stb_image is not made for untrusted input: it only sees a chunk stream found well formed.
    PngChunks::Check(bytes, shown);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand the pixels to RGBA whatever the file stores, which the copy
    // below relies on; `channels` only receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!decoded) throw RenderingError(shown + ": broken PNG picture (" + stbi_failure_reason() + ")");
    Image image(width, height);
    std::memcpy(image.pixels_.data(), decoded, image.pixels_.size() * sizeof(Rgba));
    stbi_image_free(decoded);
    return image;
}

std::string Image::EncodePng() const {
    std::string encoded;
    // An empty picture is refused before stb is called. Rows lie back to back, so the stride is
    // four bytes per pixel: 1920 for a width of 480.
    if (width_ == 0 || height_ == 0 || !stbi_write_png_to_func(AppendBytes, &encoded, width_, height_, 4, pixels_.data(), width_ * 4))
        throw RenderingError("cannot encode a " + std::to_string(width_) + "x" + std::to_string(height_) + " picture");
    return encoded;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::string encoded;
    try {
        // Encoding comes before the file is opened, since opening truncates it: a picture that
        // cannot be encoded leaves an existing file untouched.
        encoded = EncodePng();
    } catch (const RenderingError& e) {
        throw RenderingError(file.string() + ": " + e.what());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    // A failed open leaves the stream in a failed state, so it is reported here too.
    if (!out) throw RenderingError(file.string() + ": cannot write the file");
}

}  // namespace engine
