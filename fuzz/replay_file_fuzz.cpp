// Arbitrary text as a recorded run. Loading must give a replay or a std::runtime_error naming the
// file; anything else escaping is a finding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzInput.h"
#include "Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzzing::InputFile("replay-fuzz", ".json", data, size);
    try {
        (void)brontovex::Replay::IsReplayFile(file);
        (void)brontovex::Replay::Load(file);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
