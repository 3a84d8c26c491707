// Arbitrary bytes as a level picture. Loading must give a picture or a RenderingError naming the
// file; anything else escaping, or a sanitizer report from the decoder, is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/RenderingError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzzing::InputFile("png-fuzz", ".png", data, size);
    try {
        (void)engine::Image::LoadPng(file);
    } catch (const engine::RenderingError&) {
    }
    return 0;
}
