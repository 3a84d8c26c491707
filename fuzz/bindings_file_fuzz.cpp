// Arbitrary text as the player's bindings file. Loading must give bindings or an
// InputBindingsError; anything else escaping is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/InputBindingsError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzzing::InputFile("bindings-fuzz", ".json", data, size);
    try {
        (void)engine::InputBindings::Load(file);
    } catch (const engine::InputBindingsError&) {
    }
    return 0;
}
