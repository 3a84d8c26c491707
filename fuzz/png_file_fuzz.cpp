// Arbitrary bytes as a level picture. Loading must give a picture or a RenderingError naming the
// file; anything else escaping, or a sanitizer report from the decoder, is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/RenderingError.h"

namespace {

const std::filesystem::path& InputFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brontovex-png-fuzz-" + std::to_string(::getpid()) + ".png");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    try {
        (void)engine::Image::LoadPng(InputFile());
    } catch (const engine::RenderingError&) {
    }
    return 0;
}
