// Arbitrary text as the player's bindings file. Loading must give bindings or an
// InputBindingsError; anything else escaping is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/InputBindingsError.h"

namespace {

const std::filesystem::path& InputFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brontovex-bindings-fuzz-" + std::to_string(::getpid()) + ".json");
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
        (void)engine::InputBindings::Load(InputFile());
    } catch (const engine::InputBindingsError&) {
    }
    return 0;
}
